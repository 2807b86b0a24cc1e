// Raindrops and blown grains of sand, as the streaks that they leave in a photograph.

#pragma shader "Quillmarsh/Beach/RainStreak"
#pragma queue 3100
// Above 0, each particle also trails a faint wisp this many metres wide: the grains too fine to be seen alone.
#pragma property float _Veil 0
#pragma pass Forward blend=SrcAlpha,OneMinusSrcAlpha,Zero,One cull=Off zwrite=Off

#include "Engine/Particles.glsl"
#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

VARYING vec4 vColor;
VARYING vec2 vCorner;

#ifdef VERTEX
const float CoreOpacity = 0.45;
const float VeilOpacity = 0.3;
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
    vec3 light = _LD_SkyHorizon.rgb * (0.7 + 0.7 * _LD_Rain.x) + SunLight() * 0.25 + TorchBeam(inPosition, toTorch) * 0.6;
    vColor = vec4(inColor.rgb * light, inColor.a * opacity * smoothstep(0.4, 1.2, metres));
    vCorner = inUv;
    gl_Position = WorldToClip(corner);
}
#else
out vec4 outColor;

void main()
{
    vec2 falloff = 1.0 - vCorner * vCorner;
    outColor = vec4(vColor.rgb, vColor.a * falloff.x * falloff.x * falloff.y);
}
#endif
