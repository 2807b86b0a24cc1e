// The air: the sky's mirror image, and the haze and fog between a surface and the eye.

#include "Engine/Camera.glsl"
#include "LookDev/SkyColor.glsl"

// Per metre. Falling rain washes most of the fog out: it greys the distance where mist swallows it.
float FogDensity()
{
    return _LD_Fog.w / (1.0 + 20.0 * _LD_Rain.x);
}

// The share of the sky that the fog hides, a bank some metres deep.
float SkyFog(vec3 direction)
{
    const float Depth = 18.0;
    return 1.0 - exp(-FogDensity() * Depth / max(direction.y, 1e-3));
}

#ifdef FRAGMENT
// The sky as a surface mirrors it, with clouds but without the sun, whose highlight is SunSpecular's. A rough surface
// sees higher into the sky, and the clouds melt into their mean.
vec3 SkyReflection(vec3 direction, float roughness)
{
    direction.y = mix(abs(direction.y), 1.0, 0.5 * roughness * roughness);
    direction = normalize(direction);
    vec4 mean = vec4(0.35, 0.45, 0.0, 0.8) * _LD_Clouds.x * _LD_Clouds.x;
    vec4 clouds = mix(mean, CubeClouds(direction), _LD_SkyCubeOn * (1.0 - roughness));
    return mix(CloudedSky(direction, clouds), _LD_Fog.rgb, SkyFog(direction)) * _LD_ReflectionStrength;
}
#endif

// What the air along a line of sight adds (rgb), and the share of the light from its end that gets through (a).
vec4 AirAlong(vec3 direction, float metres, float hazeShare)
{
    float haze = (1.0 - exp(-_LD_Haze.x * max(metres - _LD_Haze.y, 0.0))) * hazeShare;
    float fog = 1.0 - exp(-FogDensity() * metres);
    vec4 air = vec4(mix(ClearSky(direction) * haze, _LD_Fog.rgb, fog), (1.0 - haze) * (1.0 - fog));
    return Ablated(AblateFog) ? vec4(0.0, 0.0, 0.0, 1.0) : air;
}

// The air between the eye and a point. It changes slowly, so a fine mesh may take it per vertex. `hazeShare` is 1, or
// _LD_Haze.z for a silhouette.
vec4 AirTo(vec3 world, float hazeShare)
{
    vec3 offset = world - _CameraPosition.xyz;
    float metres = max(length(offset), 1e-3);
    return AirAlong(offset / metres, metres, hazeShare);
}

vec3 ApplyAtmosphere(vec3 color, vec3 world, float hazeShare)
{
    vec4 air = AirTo(world, hazeShare);
    return color * air.a + air.rgb;
}

vec3 ApplyAtmosphere(vec3 color, vec3 world)
{
    return ApplyAtmosphere(color, world, 1.0);
}
