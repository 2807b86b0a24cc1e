// How a small object answers the sun, the sky, the torch and the light for the hand.

#include "LookDev/Atmosphere.glsl"
#include "LookDev/Lighting.glsl"

#ifdef FRAGMENT
struct Surface {
    vec3 world;
    vec3 fromMiddle;  // of the model, in its own metres
    vec3 toEye;
    vec3 normal;
    vec3 smoothNormal;  // without the normal map
    vec3 albedo;
    float roughness;
    float translucency;
    float openSky;  // the share of the fill light that reaches it
    float sun;      // and of the sun's
    float sunBehind;  // the sun's share on its far side, where no shadow map can tell
    vec3 bounce;  // from walls nearby
};

const float ObjectReflectance = 0.04;
const float GatherLength = 0.012;  // metres over which light gathers inside a translucent thing

// Over the left shoulder.
vec3 ToExamineLight()
{
    return normalize(vec3(-0.45, 0.6, -0.65) * mat3(_WorldToView));
}

// What comes out again of a light that has gone in. From behind, most of it carries straight on to the eye. From
// any side it gathers towards the far end, and leaves by the edges there, which glow.
float Transmitted(Surface surface, vec3 toLight)
{
    float ahead = max(dot(surface.toEye, -normalize(toLight + 0.5 * surface.normal)), 0.0);
    vec3 sideways = toLight - surface.toEye * dot(toLight, surface.toEye);
    float along = -dot(surface.fromMiddle, sideways) / GatherLength;
    float gathered = 0.5 + 0.5 * along * inversesqrt(1.0 + along * along);
    float farEdge = smoothstep(-0.25, 0.7, -dot(surface.normal, sideways));
    return 0.08 + 0.7 * ahead * ahead * ahead + 0.45 * gathered * gathered * gathered + farEdge * (0.25 + 0.7 * gathered);
}

// The colour of that light: deep where it has crossed the thick of the thing, pale at the thin edges.
vec3 TransmittedColor(Surface surface)
{
    float strongest = max(max(surface.albedo.r, surface.albedo.g), max(surface.albedo.b, 1e-3));
    float facing = clamp(dot(surface.smoothNormal, surface.toEye), 0.0, 1.0);
    return pow(surface.albedo / strongest + 1e-4, vec3(0.7 + facing * facing)) * (0.35 + 0.55 * strongest);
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

    vec3 reflected = (FillLight(surface.normal) + surface.bounce) * (surface.openSky * level * level) +
                     SunDiffuse(surface.normal) * (surface.sun * turnedToSun) +
                     torch * max(dot(surface.normal, toTorch), 0.0) +
                     examine * max(0.8 * dot(surface.normal, ToExamineLight()) + 0.2, 0.0);

    // A thing's own shadow must not put out the light that passes through it. That light has crossed more of the
    // material than what is reflected, and is the deeper in colour for it.
    float sunInside = max(surface.sun, surface.sunBehind * (1.0 - 0.6 * turnedToSun));
    vec3 passed = SunLight() * (Transmitted(surface, _LD_SunDir.xyz) * sunInside) +
                  FillLight(vec3(0, 1, 0)) * Transmitted(surface, vec3(0, 1, 0)) + 0.5 * surface.bounce +
                  0.4 * torch + examine * Transmitted(surface, ToExamineLight());
    // Sunlight that has bounced off the thing itself warms its own shadows.
    reflected += SunLight() * surface.albedo * (0.22 * surface.openSky * (surface.sunBehind - surface.sun * turnedToSun));

    // The more a surface is seen at a slant, the more of the light comes from its skin.
    float entering = 1.6 * surface.translucency * surface.translucency;
    entering *= mix(0.6, 1.0, smoothstep(0.0, 0.6, dot(surface.normal, surface.toEye)));
    return mix(surface.albedo * reflected, TransmittedColor(surface) * passed, entering);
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
