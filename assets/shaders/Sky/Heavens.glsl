// What lies beyond the clouds: the sun or the moon, and the stars.

#include "Beach/Hash.glsl"
#include "Engine/Camera.glsl"
#include "LookDev/Lighting.glsl"
#include "Sky/SunArc.glsl"

// 1 when the sky is dark enough for stars, and its disc is the moon.
float Darkness()
{
    return 1.0 - smoothstep(0.012, 0.06, Luminance(_LD_SkyZenith.rgb));
}

vec3 Disc(vec3 direction)
{
    vec3 towards = _LD_SkyDiscDir.xyz;
    vec3 right = normalize(vec3(towards.z, 0.0, -towards.x) + 1e-5);
    float radius = sqrt(2.0 - 2.0 * _LD_SunDisc.x);
    float offCentre = distance(direction, towards) / radius;
    float inside = clamp((1.0 - offCentre) * radius / PixelAngle() + 0.5, 0.0, 1.0);
    float aureole = 1.0 / (1.0 + offCentre * offCentre);

    vec2 face = vec2(dot(direction, right), dot(direction, cross(towards, right))) / radius;
    float seas = smoothstep(0.38, 0.6, textureLod(_NoiseMap, face * 0.17 + 0.3, 1.0).g);
    vec3 moon = vec3(1.0, 0.97, 0.9) * mix(0.33, 0.62, seas) * inside + _LD_SunColor.rgb * 0.25 * aureole;
    // Through more air the sun is dimmer, so that it can be looked at as it sets.
    float glare = mix(2.0, 12.0, smoothstep(0.0, 0.3, direction.y));
    vec3 sun = _LD_SunColor.rgb * (glare * inside + 0.8 * aureole);

    bool isMoon = Darkness() > 0.5 || dot(towards, TrueSun()) < -0.9;
    return (isMoon ? moon : sun) * DiscPresence();
}

// A direction among the stars, which wheel about the pole with the sun.
vec3 AmongStars(vec3 direction)
{
    if (_LD_TrueSun.w == 0.0) return direction;
    vec3 east = normalize(cross(_LD_SunPath.xyz, _LD_TrueSun.xyz));
    return direction * mat3(east, _LD_SunPath.xyz, cross(east, _LD_SunPath.xyz));
}

// One star in each cell of a grid on the faces of a cube, most of them too faint to see.
vec3 Stars(vec3 direction)
{
    const float Cells = 70.0;
    vec3 sky = AmongStars(direction);
    vec3 extent = abs(sky);
    vec3 onFace = extent.x > max(extent.y, extent.z) ? sky.yzx : extent.y > extent.z ? sky.zxy : sky;
    vec2 grid = onFace.xy / onFace.z * Cells;
    float face = dot(step(abs(onFace.z), extent), sign(sky) * vec3(1.0, 2.0, 3.0));
    uint h = Hash2(ivec2(floor(grid)), uint(face + 6.0));

    vec2 centre = (floor(grid) + 0.25 + 0.5 * vec2(Unit(h), Unit(h >> 8u))) / Cells;
    float pixels = distance(normalize(vec3(centre, 1.0)) * sign(onFace.z), onFace) / PixelAngle();
    float brightness = CheapPower(Draw(h, 1u), 90.0);
    vec3 tint = mix(vec3(1.0, 0.82, 0.65), vec3(0.7, 0.84, 1.0), Unit(h >> 4u));

    float offGalaxy = dot(sky, vec3(0.8, 0.45, 0.4));
    float dust = textureLod(_NoiseMap, sky.xy * 0.6 + sky.z * 0.3, 0.0).r;
    float milkyWay = exp(-35.0 * offGalaxy * offGalaxy) * dust * dust;
    vec3 light = tint * (0.5 * brightness * brightness * exp(-1.6 * pixels * pixels)) + 0.007 * milkyWay;
    return light * Darkness() * smoothstep(0.02, 0.3, direction.y);
}
