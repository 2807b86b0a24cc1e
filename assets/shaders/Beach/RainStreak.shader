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

#ifdef VERTEX
const float CoreOpacity = 0.45;
const float VeilOpacity = 0.14;
const float VeilLength = 6.0;

void main()
{
    float metres = distance(inPosition, _CameraPosition.xyz);
    // A drop is a third of its nominal width. One thinner than a pixel grows fainter instead, and so never crawls.
    float core = inUv2.w / 3.0;
    bool veil = _Veil > 0.0 && fract(inUv2.w * 9973.0) < 0.6;
    float width = veil ? _Veil : max(core, 1.6 * metres * PixelAngle());
    float opacity = veil ? VeilOpacity : CoreOpacity * sqrt(core / width);
    vec3 corner = StreakCorner(inUv2.xyz * (veil ? VeilLength : 1.0), width);

    vec3 toTorch;
    vec3 light = _LD_SkyHorizon.rgb * (0.7 + 0.7 * _LD_Rain.x) + SunLight() * 0.3 + TorchBeam(inPosition, toTorch) * 0.6;
    vColor = vec4(mix(inColor.rgb, vec3(1.0), 0.3) * light, inColor.a * opacity * smoothstep(0.4, 1.2, metres));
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
    outColor = vec4(vColor.rgb, vColor.a * falloff.x * falloff.x * falloff.y * speckle);
}
#endif
