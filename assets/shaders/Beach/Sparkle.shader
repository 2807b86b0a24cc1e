// A glint: a small bright core with four thin rays and four fainter ones between them, as lashes and a lens make
// of a point of light. A quad's four vertices arrive at one place and are spread out here, in pixels.

#pragma shader "Quillmarsh/Beach/Sparkle"
#pragma queue 3100
#pragma pass Forward blend=One,One,Zero,One cull=Off zwrite=Off

#include "Engine/Mesh.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec2 vOffset;  // -1 to 1 across the glint
VARYING vec3 vLight;
VARYING float vPixel;  // one pixel in the units of vOffset

#ifdef VERTEX
// Metres towards the eye, so that neither the find nor the sand around it cuts the rays.
const float Lift = 0.35;
const float Brilliance = 4.0;

void main()
{
    float size = inUv2.x;
    float turn = inUv2.z;
    vOffset = inUv * 2.0 - 1.0;
    vPixel = 2.0 / max(size, 1.0);

    vec3 toEye = _CameraPosition.xyz - inPosition;
    vec3 light = SunLight() + FillLight(vec3(0, 1, 0)) + TorchLight(inPosition, normalize(toEye));
    vLight = mix(light, vec3(Luminance(light)), 0.4) * Brilliance * inUv2.y;

    vec2 pixels = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * vOffset * size * 0.5;
    gl_Position = WorldToClip(inPosition + toEye * min(Lift / length(toEye), 0.5));
    gl_Position.xy += pixels * 2.0 * _ScreenSize.zw * gl_Position.w;
}
#else
out vec4 outColor;

// Along both axes, tapering to nothing at `reach`, and never thinner than a pixel can show.
float Rays(vec2 offset, float reach)
{
    vec2 along = abs(offset);
    vec2 left = max(1.0 - along / reach, 0.0);
    vec2 across = along.yx / max(0.06 * left, 0.6 * vPixel);
    return dot(left * left, exp(-across * across));
}

void main()
{
    float radius = length(vOffset);
    vec2 diagonal = vec2(vOffset.x + vOffset.y, vOffset.x - vOffset.y) * 0.7071;
    float core = exp(-radius * radius * 70.0);
    float halo = pow(max(1.0 - radius, 0.0), 4.0);
    float shape = core + 0.6 * Rays(vOffset, 1.0) + 0.2 * Rays(diagonal, 0.6) + 0.1 * halo;
    outColor = vec4(vLight * shape, 0.0);
}
#endif
