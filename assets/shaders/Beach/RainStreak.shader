// Raindrops and blown grains of sand, as the streaks that they leave in a photograph.

#pragma shader "Quillmarsh/Beach/RainStreak"
#pragma queue 3100
// Above 0, each particle also trails a faint wisp this many metres wide: the grains too fine to be seen alone.
#pragma property float _Veil 0
#pragma pass Forward blend=SrcAlpha,OneMinusSrcAlpha,Zero,One cull=Off zwrite=Off

#include "Beach/Hash.glsl"
#include "Engine/Particles.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec4 vColor;
VARYING vec3 vCorner;  // z: above 0 for a wisp, and its own
VARYING float vBeads;   // the phase of a drop's wobble, which beads its streak

#ifdef VERTEX
const float CoreOpacity = 0.45;
const float VeilOpacity = 0.14;
const float VeilLength = 6.0;

// From 0 to 1, by where the drop will land, which stays the same as it falls.
float DropSize()
{
    vec2 landing = inPosition.xz - inUv2.xz * (inPosition.y / min(inUv2.y, -1e-4));
    return abs(2.0 * fract(dot(landing, vec2(1.7, 2.3))) - 1.0);
}

void main()
{
    float metres = distance(inPosition, _CameraPosition.xyz);
    // A drop is a third of its nominal width. One thinner than a pixel grows fainter instead, and so never crawls.
    float core = inUv2.w / 3.0;
    bool veil = _Veil > 0.0 && fract(inUv2.w * 9973.0) < 0.6;
    float width = veil ? _Veil : max(core, 1.6 * metres * PixelAngle());
    float opacity = veil ? VeilOpacity : CoreOpacity * sqrt(core / width);
    float stretch = veil ? VeilLength : 1.0;
    float beads = 0.0;
    if (_Veil <= 0.0) {
        // Most drops are small, slow and barely seen. Near ones are out of focus.
        float size = DropSize();
        float blurred = width + 0.007 * (1.0 - smoothstep(0.5, 4.5, metres));
        opacity *= mix(0.12, 0.46, size * size * size) * width / blurred;
        width = blurred;
        stretch = mix(0.5, 1.25, size);
        beads = 5.0 + 6.0 * size;
    }
    vec3 corner = StreakCorner(inUv2.xyz * stretch, width);
    vBeads = beads * inUv.y;

    vec3 toTorch;
    vec3 light = _LD_SkyHorizon.rgb * (0.7 + 0.7 * _LD_Rain.x) + SunLight() * 0.3 + TorchBeam(inPosition, toTorch) * 0.6;
    vColor = vec4(mix(inColor.rgb, vec3(1.0), _Veil > 0.0 ? 0.3 : 0.85) * light, inColor.a * opacity * smoothstep(0.4, 1.2, metres));
    vCorner = vec3(inUv, veil ? floor(inUv2.w * 1e5) + 0.5 : 0.0);
    gl_Position = WorldToClip(corner);
}
#else
out vec4 outColor;

void main()
{
    vec2 falloff = 1.0 - vCorner.xy * vCorner.xy;
    // A wisp is speckled, or it would look like smoke.
    float speckle = vCorner.z > 0.0 ? 2.0 * Unit(Hash2(ivec2(gl_FragCoord.xy) / ivec2(3, 1), uint(vCorner.z))) : 1.0;
    outColor = vec4(vColor.rgb, vColor.a * falloff.x * falloff.x * falloff.y * speckle * (0.75 + 0.25 * cos(vBeads)));
}
#endif
