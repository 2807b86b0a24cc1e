// The light that falls on a surface. Each function gives what a white matt surface would send back, so that
//
//     color = albedo * (FillLight(normal) + SunDiffuse(normal) * shadow + TorchLight(world, normal))
//           + SunSpecular(normal, toEye, roughness, f0) * shadow
//           + SkyReflection(reflect(-toEye, normal), roughness) * SkyFresnel(dot(normal, toEye), roughness, f0)
//
// with `shadow` from Engine/Shadows.glsl and the reflection from LookDev/Atmosphere.glsl. Roughness is perceptual,
// from 0 to 1; f0 is the reflectance head on, 0.02 for water and 0.04 for most else.

#include "LookDev/Globals.glsl"

float Luminance(vec3 color)
{
    return dot(color, vec3(0.2126, 0.7152, 0.0722));
}

float FifthPower(float x)
{
    float square = x * x;
    return square * square * x;
}

// The key light, which goes out as it sinks below the horizon.
vec3 SunLight()
{
    return _LD_SunColor.rgb * smoothstep(-0.03, 0.02, _LD_SunDir.y);
}

vec3 SunDiffuse(vec3 normal)
{
    return SunLight() * max(dot(normal, _LD_SunDir.xyz), 0.0);
}

// From the sky and the ground. The sky is brighter on the sun's side, which keeps shapes readable under cloud,
// and a sheet of cloud is brighter overhead than blue sky.
vec3 FillLight(vec3 normal)
{
    float gain = 1.0 + 0.3 * dot(normal.xz, _LD_SunDir.xz) + 0.4 * Overcast();
    return mix(_LD_AmbientGround.rgb, _LD_AmbientSky.rgb * gain, normal.y * 0.5 + 0.5);
}

// The sunlight that the beach throws back at whatever stands on it, most of all at the side away from the sun.
vec3 GroundBounce(vec3 normal)
{
    const vec3 Beach = vec3(0.3, 0.26, 0.2);
    return Beach * SunDiffuse(vec3(0, 1, 0)) * (0.5 - 0.5 * normal.y) * (1.0 - 0.6 * dot(normal.xz, _LD_SunDir.xz));
}

// Schlick's approximation, held back on a rough surface, which never becomes a mirror.
float SkyFresnel(float facing, float roughness, float f0)
{
    return f0 + (max(1.0 - roughness, f0) - f0) * FifthPower(clamp(1.0 - facing, 0.0, 1.0));
}

// The highlight of a light of brightness 1: GGX, with Hammon's approximation of Smith's visibility. It is capped
// so that a single glint cannot flood the bloom.
float Highlight(vec3 normal, vec3 toEye, vec3 toLight, float roughness, float f0)
{
    vec3 halfway = normalize(toEye + toLight);
    float lit = max(dot(normal, toLight), 0.0);
    float seen = max(dot(normal, toEye), 1e-3);
    float aligned = max(dot(normal, halfway), 0.0);
    float alpha = max(roughness * roughness, 0.004);
    float spread = alpha / (aligned * aligned * (alpha * alpha - 1.0) + 1.0);
    float visibility = 0.5 / mix(2.0 * lit * seen, lit + seen, alpha);
    return min(spread * spread * visibility * lit * SkyFresnel(dot(toEye, halfway), 0.0, f0), 16.0);
}

vec3 SunSpecular(vec3 normal, vec3 toEye, float roughness, float f0)
{
    return SunLight() * (_LD_DirectSpecular * (1.0 - Overcast()) * Highlight(normal, toEye, _LD_SunDir.xyz, roughness, f0));
}

// The torch's light at a point, whichever way the surface faces; the twin of DemoFlashlight::Lit.
vec3 TorchBeam(vec3 world, out vec3 toTorch)
{
    vec3 offset = _LD_TorchPos.xyz - world;
    float metres = max(length(offset), 1e-3);
    toTorch = offset / metres;
    float cone = (-dot(toTorch, _LD_TorchDir.xyz) - _LD_TorchDir.w) / max(_LD_TorchColor.w - _LD_TorchDir.w, 1e-4);
    float reach = max(1.0 - metres / max(_LD_TorchRange, 1e-3), 0.0);
    // A hot spot within a dim spill. An even ramp would look like a disc with an edge in the dark.
    float spill = smoothstep(0.0, 1.0, cone);
    return _LD_TorchColor.rgb * (_LD_TorchPos.w * reach * spill * mix(0.15, 1.0, spill * spill * spill));
}

vec3 TorchLight(vec3 world, vec3 normal)
{
    vec3 toTorch;
    vec3 beam = TorchBeam(world, toTorch);
    return beam * max(dot(normal, toTorch), 0.0);
}
