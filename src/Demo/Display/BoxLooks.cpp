#include "Demo/Display/BoxLooks.h"

namespace Quillmarsh::Demo {

LookDev::LookDevProfile BoxLooks::ProfileFor(const LightLook& light)
{
    constexpr Color RoomHorizon{0.8f, 0.75f, 0.66f};
    return {
        .sunElevation = light.elevation,
        .sunAzimuth = light.azimuth,
        .sunColor = light.colour,
        .sunIntensity = light.intensity,
        .shadowStrength = 0.92f,
        .skyZenith = {0.62f, 0.58f, 0.52f},
        .skyHorizon = Lerp(RoomHorizon, light.colour * 0.85f, 0.4f),
        .skyGround = {0.3f, 0.25f, 0.2f},
        .sunDiscCos = 0.999f,
        .sunGlowPower = 8,
        .sunGlowIntensity = 0.35f,
        .reflectionStrength = 0.6f,
        .directSpecular = 1,
        .cloudCover = 0,
        .ambientSky = light.ambientSky,
        .ambientGround = light.ambientGround,
        .ambientIntensity = light.ambient,
        .globalWetness = 0,
        .rainIntensity = 0,
        .fogDensity = 0,
        .hazeDensity = 0,
        .bioIntensity = 0,
        .creatureGlow = 0,
        .postExposure = 0,
        .contrast = 8,
        .saturation = 0,
        .temperature = light.temperature,
        .bloomIntensity = 0,
        .examineRim = 0,
        .examineLightIntensity = 0,
    };
}

float BoxLooks::GreySky(const LightLook& light)
{
    // A grey day is told by a weak key light beside a strong fill. In sun the fill is at most a quarter of the key,
    // and by lamplight a tenth; under cloud it outshines the key.
    constexpr float SunnyFill = 0.4f, GreyFill = 0.9f;  // fill over key
    return Smoothstep(InverseLerp(SunnyFill, GreyFill, light.ambient / std::max(light.intensity, 1e-3f)));
}

Color BoxLooks::MarkInkFor(const WallLook& wall)
{
    constexpr Color LightInk{0.97f, 0.95f, 0.9f, 0.6f};
    const bool darkWall = dot(wall.colour.Rgb(), Vec3(0.3f, 0.59f, 0.11f)) < 0.45f;
    return darkWall ? LightInk : LabelInk.WithAlpha(0.55f);
}

}  // namespace Quillmarsh::Demo
