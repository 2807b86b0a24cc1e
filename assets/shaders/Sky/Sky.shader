// The sky and all that is too far away to be a mesh, from the back to the front.

#pragma shader "Quillmarsh/LookDev/Sky"
#pragma keywords LD_SKYLINE LD_SKY_CUBE
#pragma property sampler2D _CloudMap black
#pragma property sampler2D _PuffMap grey
#pragma property sampler2D _NoiseMap grey
#pragma property sampler2D _ShipMap black
#pragma pass Sky cull=Off zwrite=Off

#include "Engine/FullScreen.glsl"

#ifdef FRAGMENT
#include "Sky/Clouds.glsl"
#include "Sky/Heavens.glsl"
#include "Sky/Ships.glsl"
#include "Sky/Skyline.glsl"

out vec4 outColor;

// Near clouds are larger than the cube can draw sharply, so it is read through a ripple that frays their edges.
vec4 FrayedClouds(vec3 direction)
{
    vec4 noise = textureLod(_NoiseMap, 4.2 * direction.xz / (1.0 + direction.y), 0.0) - 0.5;
    float near = smoothstep(0.03, 0.6, direction.y) * (1.0 - Overcast());
    vec4 clouds = CubeClouds(direction + vec3(noise.r, 0.6 * (noise.b - 0.2), noise.g) * (0.019 * near));
    // The billows stand out paler than the creases between them. Thin cirrus stays as it is.
    clouds.xy += vec2(1.0, -1.0) * (near * min(clouds.x, clouds.y) * (0.7 * (noise.b - 0.2) + 0.9 * noise.g));
    float fringe = smoothstep(0.1, 0.35, clouds.w) * (1.0 - clouds.w);
    return clouds * (1.0 + near * fringe * clamp(4.0 * (noise.b - 0.2) + 3.0 * noise.r + 0.4 * noise.a, -1.0, 1.0));
}

void main()
{
    vec3 direction = ViewRay(vUv);
    vec3 above = vec3(direction.x, max(direction.y, 0.0), direction.z);

#ifdef LD_SKY_CUBE
    vec4 clouds = FrayedClouds(above);
#else
    vec4 clouds = _LD_Clouds.x > 0.0 ? TraceClouds(above) : vec4(0.0);
#endif
    float open = (1.0 - clouds.w) * (1.0 - clouds.w) * step(0.0, direction.y);
    vec3 color = CloudedSky(above, clouds) + (Disc(direction) + Stars(direction)) * open;
    color = mix(color, _LD_SkyGround.rgb, smoothstep(0.0, 0.15, -direction.y));
    color = mix(color, _LD_Fog.rgb, Ablated(AblateFog) ? 0.0 : SkyFog(direction));
    color = mix(color, 1.2 * color + vec3(1.0, 0.8, 0.5) * Luminance(_LD_SkyHorizon.rgb), SunArc(direction));

    color = DrawShips(color, direction);
#ifdef LD_SKYLINE
    color = DrawSkyline(color, direction);
#endif
    outColor = vec4(color, 1.0);
}
#endif
