// Sea glass: a dyed body, dark where it is thick and glowing where the light leaves it, under a pale skin of frost.

#include "Finds/ObjectLight.glsl"

// What is left of white light after `path` thicknesses of a glass of this colour.
vec3 Dyed(vec3 color, float path)
{
    float strongest = max(max(color.r, color.g), max(color.b, 1e-3));
    return pow(color / strongest + 1e-4, vec3(path)) * pow(strongest, 0.42 * path);
}

#ifdef FRAGMENT
// How much of a light leaves the glass towards the eye. It gathers at the far end and leaves by the edges there, and
// from behind it carries straight on.
float Glow(Surface surface, vec3 toLight)
{
    vec3 sideways = toLight - surface.toEye * dot(toLight, surface.toEye);
    sideways *= inversesqrt(dot(sideways, sideways) + 0.1);
    float along = -dot(surface.fromMiddle, sideways) / GatherLength;
    float gathered = 0.5 + 0.5 * along * inversesqrt(1.0 + along * along);
    float farEdge = smoothstep(-0.2, 0.75, -dot(surface.normal, sideways));
    float ahead = max(dot(surface.toEye, -normalize(toLight + 0.5 * surface.normal)), 0.0);
    return 0.6 * gathered * gathered * gathered + farEdge * (0.15 + 0.85 * gathered) + 0.6 * ahead * ahead * ahead;
}

// `clear` is how much of the frost is gone: clear glass is seen through to its thick middle, which is the deeper.
vec3 ThroughGlass(Surface surface, vec3 light, vec3 toLight, float thin, float clear)
{
    float glow = Glow(surface, toLight) + 0.3 * thin;
    float path = mix(1.75, 1.05, min(glow, 1.0)) + 0.8 * clear * (1.0 - thin);
    return light * Dyed(surface.albedo, path) * (0.13 + 1.15 * glow);
}

// `frost` is 1 on a dry, worn skin, and less where water or a fresh chip has cleared it.
vec3 GlassLight(Surface surface, float frost, float held)
{
    vec3 toTorch;
    vec3 torch = TorchBeam(surface.world, toTorch);
    vec3 examine = _LD_ExamineLight.rgb * held;
    float slant = 1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0);
    float thin = smoothstep(0.25, 0.8, slant);

    // All the lights go in as one, from the side of the strongest.
    vec3 sun = SunLight() * max(surface.sun, 0.7 * surface.sunBehind);
    vec3 sky = FillLight(vec3(0, 1, 0)) + 0.5 * surface.bounce;
    vec3 toLight = normalize(_LD_SunDir.xyz * Luminance(sun) + vec3(0.0, Luminance(sky) + 1e-4, 0.0) +
                             toTorch * Luminance(torch) + ToExamineLight() * Luminance(examine));
    vec3 body = ThroughGlass(surface, 0.75 * (sun + sky + torch + examine), toLight, thin, 1.0 - frost);

    // The frost is painted as white over the dye, so the weakest channel tells how thick it lies.
    float weakest = min(min(surface.albedo.r, surface.albedo.g), surface.albedo.b);
    float pitted = min(5.0 * distance(surface.normal, surface.smoothNormal), 1.0);
    float veil = frost * (0.3 * min(weakest, 0.4) + 0.01 + 0.085 * pitted + 0.25 * slant * slant);
    vec3 onSkin = (FillLight(surface.normal) + surface.bounce) * surface.openSky + SunDiffuse(surface.normal) * surface.sun +
                  0.6 * (torch + examine);
    return mix(body, onSkin * Dyed(surface.albedo, 0.35), veil);
}
#endif
