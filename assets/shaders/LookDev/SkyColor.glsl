// The colours of the sky: its gradient, the glow about the sun, and the clouds that Sky/Clouds.glsl has traced.

#include "LookDev/Globals.glsl"

// Close to pow(x, power) for x from 0 to 1, but with a longer tail, at the cost of a division (Schlick, "A fast
// alternative to Phong's specular model").
float CheapPower(float x, float power)
{
    x = clamp(x, 0.0, 1.0);
    return x / max(power - power * x + x, 1e-6);
}

vec3 TrueSun()
{
    return mix(_LD_SunDir.xyz, _LD_TrueSun.xyz, _LD_TrueSun.w);
}

// The disc changes from sun to moon when the key light is four degrees down, so there it fades through nothing.
float DiscPresence()
{
    return smoothstep(-0.07, 0.0, _LD_SunDir.y);
}

// 1 where a low sun leaves the sky in its own shadow, opposite itself; 0 towards it, and all round by day and night.
float TwilightShade(vec3 direction)
{
    vec3 sun = TrueSun();
    float towards = dot(direction.xz, sun.xz) * 0.5 + 0.5;
    return (1.0 - smoothstep(0.1, 0.4, abs(sun.y))) * (1.0 - towards * towards * towards);
}

vec3 DiscGlow(vec3 direction)
{
    float glow = CheapPower(max(dot(direction, _LD_SkyDiscDir.xyz), 0.0), 2.0 * _LD_SunDisc.y);
    return _LD_SunColor.rgb * (0.1 * _LD_SunDisc.z * DiscPresence() * glow);
}

// The cloudless sky without its sun or moon; below the horizon, the horizon's colour.
vec3 ClearSky(vec3 direction)
{
    float band = CheapPower(1.0 - clamp(direction.y, 0.0, 1.0), _LD_SunDisc.w);
    // Red light is the first to give out above the horizon, which leaves a pale belt between warm and blue.
    vec3 reach = band * mix(vec3(band), vec3(1.0), vec3(0.0, 0.3, 0.35));
    vec3 shaded = 0.8 * _LD_SkyZenith.rgb + vec3(0.33, 0.35, 0.42) * _LD_SkyHorizon.rgb;
    vec3 horizon = mix(_LD_SkyHorizon.rgb, shaded, TwilightShade(direction) * (1.0 - _LD_Clouds.x * _LD_Clouds.x));
    return mix(_LD_SkyZenith.rgb, horizon, reach) + DiscGlow(direction) * (0.5 + band);
}

// Clouds are kept apart from their colours, so that faces of the cube drawn some frames apart still match:
// x is the share of sunlit cloud, y that of shaded cloud, z that of thin edges, and w how much they hide of what
// lies beyond, which the haze in front of them does not lessen.
vec3 CloudedSky(vec3 direction, vec4 clouds)
{
    // A low sun colours the clouds on its side with its own light and fires their edges; those opposite stand in the
    // evening shade, and their bellies darken.
    vec3 sun = TrueSun();
    float low = DiscPresence() * (1.0 - smoothstep(0.06, 0.42, sun.y)) * (1.0 - Overcast());
    float towards = dot(normalize(direction.xz + vec2(1e-4)), normalize(sun.xz + vec2(1e-4))) * 0.5 + 0.5;
    vec3 sunHue = _LD_SunColor.rgb / max(dot(_LD_SunColor.rgb, vec3(0.2126, 0.7152, 0.0722)), 1e-3);
    float afire = low * towards * towards;
    vec3 lit = mix(_LD_CloudLit.rgb, _LD_CloudShade.rgb, 0.35 * TwilightShade(direction) * (1.0 - afire));
    lit = mix(lit, lit * mix(vec3(1.0), sunHue, 0.6) * 1.12, afire);
    vec3 shade = _LD_CloudShade.rgb * mix(1.0, mix(0.55, 0.85, towards), low);
    // Against the sun a heap is a dark body with a bright edge, where the light comes through thin cloud.
    float forward = low * CheapPower(max(dot(direction, _LD_SkyDiscDir.xyz), 0.0), 6.0);
    float body = forward * clouds.w * clouds.w;
    lit *= 1.0 - 0.35 * body;
    shade *= 1.0 - 0.3 * body;
    float edge = smoothstep(0.0, 0.7, clouds.w) * (1.0 - clouds.w);
    vec3 rim = _LD_SunColor.rgb * (forward * forward * (1.1 * edge + 0.3 * clouds.z));
    vec3 silverLining = DiscGlow(direction) * (0.3 * clouds.y + clouds.x + 3.0 * _LD_Clouds.z * clouds.z) + rim;
    // Heaps that crowd the sky grow tall and dark beneath; a closed sheet is thin again.
    float towering = smoothstep(0.35, 0.6, _LD_Clouds.x) * (1.0 - Overcast());
    float gloom = 1.0 + 0.15 * Overcast() - 0.68 * towering * min(1.3 * clouds.y + 0.25, 1.0);
    return ClearSky(direction) * (1.0 - clouds.x - clouds.y) + (lit * clouds.x + shade * clouds.y + silverLining) * gloom;
}

// The cube spends its texels above the horizon, which lies near the foot of its sides.
const float SkyCubeStretch = 2.2;
const float SkyCubeDrop = 0.68;

vec3 SkyToCube(vec3 direction)
{
    return vec3(direction.x, SkyCubeStretch * abs(direction.y) - SkyCubeDrop * length(direction.xz), direction.z);
}

vec3 CubeToSky(vec3 cube)
{
    return normalize(vec3(cube.x, (cube.y + SkyCubeDrop * length(cube.xz)) / SkyCubeStretch, cube.z));
}

#ifdef FRAGMENT
uniform highp samplerCube _LD_SkyCube;

vec4 CubeClouds(vec3 direction)
{
    return textureLod(_LD_SkyCube, SkyToCube(direction), 0.0) * _LD_SkyCubeOn;
}
#endif
