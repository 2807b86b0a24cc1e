// How a small object answers the sun, the sky, the torch and the light for the hand.

#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

#ifdef FRAGMENT
struct Surface {
    vec3 world;
    vec3 toEye;
    vec3 normal;
    vec3 smoothNormal;  // without the normal map
    vec3 albedo;
    float roughness;
    float translucency;
    float openSky;  // the share of the fill light that reaches it
    float sun;      // and of the sun's
};

const float ObjectReflectance = 0.04;
const float GlassyAbove = 0.5;  // of translucency; a shell has less

// Over the left shoulder.
vec3 ToExamineLight()
{
    return normalize(vec3(-0.45, 0.6, -0.65) * mat3(_WorldToView));
}

// A colour at its full brightness.
vec3 Hue(vec3 color)
{
    return color / max(max(color.r, color.g), max(color.b, 1e-3));
}

// What comes through from a light behind: most of it straight on towards the eye, the rest all round.
float Transmitted(Surface surface, vec3 toLight)
{
    float ahead = max(dot(surface.toEye, -normalize(toLight + 0.35 * surface.normal)), 0.0);
    float behind = clamp(0.45 - 0.55 * dot(surface.normal, toLight), 0.0, 1.0);
    return 0.55 * behind + 0.9 * ahead * ahead * ahead;
}

// Light that enters a clear body on the side towards the lamp gathers at the far edge, and leaves there.
float Gathered(Surface surface, vec3 toLight)
{
    vec3 outwards = surface.smoothNormal - surface.toEye * dot(surface.smoothNormal, surface.toEye);
    return smoothstep(-0.35, 0.8, -dot(outwards, toLight));
}

// Frosted glass is lit from within, in a colour that deepens with the way the light has come. Only its skin, which is
// pale and shows most at a glancing angle, is lit as other things are.
vec3 GlassLight(Surface surface, vec3 onSkin, vec3 passed, vec3 lamp)
{
    float facing = clamp(dot(surface.smoothNormal, surface.toEye), 0.0, 1.0);
    float gathered = Gathered(surface, _LD_SunDir.xyz);
    vec3 within = 0.6 * passed + SunLight() * (0.14 + 0.75 * gathered * gathered) +
                  _LD_AmbientSky.rgb * (0.6 * Gathered(surface, vec3(0, 1, 0))) +
                  lamp * Gathered(surface, ToExamineLight());
    vec3 tint = surface.albedo * mix(Hue(surface.albedo), vec3(1.0), 0.3 + 0.5 * gathered);
    float skin = mix(0.65, 0.17, facing) * smoothstep(0.1, 0.6, surface.roughness);
    return tint * within + mix(surface.albedo, vec3(sqrt(Luminance(surface.albedo))), 0.5) * onSkin * skin;
}

// The light that has been inside the material and carries its colour.
vec3 BodyLight(Surface surface, float held)
{
    // Relief cannot catch a sun that the surface as a whole has turned away from.
    float turnedToSun = smoothstep(-0.15, 0.1, dot(surface.smoothNormal, _LD_SunDir.xyz));
    // A groove sees less of the sky than the ridge beside it.
    float level = dot(surface.normal, surface.smoothNormal);
    vec3 toTorch;
    vec3 torch = TorchBeam(surface.world, toTorch);
    vec3 examine = _LD_ExamineLight.rgb * held;

    vec3 reflected = FillLight(surface.normal) * (surface.openSky * level * level) +
                     SunDiffuse(surface.normal) * (surface.sun * turnedToSun) +
                     torch * max(dot(surface.normal, toTorch), 0.0) +
                     examine * max(0.8 * dot(surface.normal, ToExamineLight()) + 0.2, 0.0);

    // A thing's own shadow must not put out the light that passes through it. That light has crossed more of the
    // material than what is reflected, and is the deeper in colour for it; pale places are the thin ones.
    vec3 passed = SunLight() * (Transmitted(surface, _LD_SunDir.xyz) * max(surface.sun, 1.0 - turnedToSun)) +
                  FillLight(-surface.normal) + 0.4 * (torch + examine);
    if (surface.translucency > GlassyAbove) return GlassLight(surface, reflected, passed, torch + examine);

    // Sunlight that has bounced off the thing itself warms its own shadows.
    vec3 bounced = SunLight() * surface.albedo * (0.22 * surface.openSky * (1.0 - surface.sun * turnedToSun));
    return surface.albedo * (reflected * (1.0 - 0.45 * surface.translucency) + bounced +
                             passed * Hue(surface.albedo) * surface.translucency);
}

// The light that glances off the surface.
vec3 GlossLight(Surface surface, float held)
{
    vec3 normal = surface.normal;
    vec3 mirrored = reflect(-surface.toEye, normal);
    vec3 sunlitGround = 1.5 * _LD_AmbientGround.rgb * _LD_ReflectionStrength;
    float blur = 0.05 + surface.roughness;
    vec3 around = mix(sunlitGround, SkyReflection(mirrored, surface.roughness), smoothstep(-blur, blur, mirrored.y));
    // A reflection that points back into the object sees nothing but the object.
    float clear = clamp(1.0 + 1.5 * dot(mirrored, surface.smoothNormal), 0.0, 1.0);
    float fresnel = SkyFresnel(dot(normal, surface.toEye), surface.roughness, ObjectReflectance);

    vec3 toTorch;
    vec3 torch = TorchBeam(surface.world, toTorch);
    float softened = max(surface.roughness, 0.3);
    return around * (fresnel * clear * clear * surface.openSky) +
           SunSpecular(normal, surface.toEye, surface.roughness, ObjectReflectance) * surface.sun +
           torch * Highlight(normal, surface.toEye, toTorch, softened, ObjectReflectance) +
           _LD_ExamineLight.rgb * (held * Highlight(normal, surface.toEye, ToExamineLight(), softened, ObjectReflectance));
}

// A breath of the sky's light along the outline, which sets a find off from the sand.
vec3 RimLight(Surface surface, float strength)
{
    float grazing = 1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0);
    vec3 light = _LD_AmbientSky.rgb + 0.3 * SunLight() + _LD_ExamineLight.rgb;
    return light * mix(surface.albedo, vec3(1.0), 0.4) * (strength * grazing * grazing * grazing * surface.openSky);
}
#endif
