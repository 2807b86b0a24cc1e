// The air: the colour of the sky, its mirror image, and the haze and fog between a surface and the eye.

#include "Engine/Camera.glsl"
#include "LookDev/Globals.glsl"

// Close to pow(x, power) for x from 0 to 1, at the cost of a division (Schlick, "A fast alternative to Phong's
// specular model").
float CheapPower(float x, float power)
{
    return x / (power - power * x + x);
}

// The cloudless sky without its sun or moon; below the horizon, the horizon's colour.
vec3 ClearSky(vec3 direction)
{
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    float band = CheapPower(low, _LD_SunDisc.w);
    float glow = CheapPower(max(dot(direction, _LD_SkyDiscDir.xyz), 0.0), _LD_SunDisc.y);
    return mix(_LD_SkyZenith.rgb, _LD_SkyHorizon.rgb, band * band) + _LD_SunColor.rgb * (0.1 * _LD_SunDisc.z * glow);
}

#ifdef FRAGMENT
uniform highp samplerCube _LD_SkyCube;

// The sky as a surface mirrors it, with clouds but without the sun, whose highlight is SunSpecular's.
vec3 SkyReflection(vec3 direction, float roughness)
{
    vec3 clouded = textureLod(_LD_SkyCube, direction, 0.0).rgb;
    return mix(ClearSky(direction), clouded, _LD_SkyCubeOn * (1.0 - roughness)) * _LD_ReflectionStrength;
}
#endif

// What the air between the eye and a point adds (rgb), and the share of the point's own light that gets through (a).
// It changes slowly, so a fine mesh may take it per vertex. `hazeShare` is 1, or _LD_Haze.z for a silhouette.
vec4 AirTo(vec3 world, float hazeShare)
{
    if (Ablated(AblateFog)) return vec4(0.0, 0.0, 0.0, 1.0);
    vec3 offset = world - _CameraPosition.xyz;
    float metres = max(length(offset), 1e-3);
    float haze = (1.0 - exp(-_LD_Haze.x * max(metres - _LD_Haze.y, 0.0))) * hazeShare;
    float fog = 1.0 - exp(-_LD_Fog.w * metres);
    return vec4(mix(ClearSky(offset / metres) * haze, _LD_Fog.rgb, fog), (1.0 - haze) * (1.0 - fog));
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
