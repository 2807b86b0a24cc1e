/*
 * Changes a look profile in place to suit a weather, one aspect after another. The order in
 * `Apply` matters, because later steps read what earlier ones wrote: the fog takes its colour from
 * the horizon that `CloudOver` has greyed, and the warm tint goes on after the greying. Several
 * values are multiplied or added to, so applying a weather twice to one profile stacks its effect.
 * Start from an unweathered profile each time.
 */
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::LookDev::Weather {
namespace {

float Luminance(Color c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

float Brightest(Color c)
{
    return std::max({c.r, c.g, c.b});
}

/// A quarter of the sunlight that the clouds take comes back as fill.
void DimSun(LookDevProfile& p, const WeatherLook& w)
{
    // Needs the sun's full intensity, so it comes before the sun is dimmed. An intensity of 2
    // under a `sun` of 0.2 adds 0.4 to the ambient light and leaves 0.4 of sun.
    p.ambientIntensity += p.sunIntensity * (1 - w.sun) * 0.25f;
    p.sunIntensity *= w.sun;
    p.shadowStrength *= w.shadow;
    // Highlights and glow both keep a fifth of their strength even when no sunlight gets through.
    p.directSpecular *= (w.sun - 1) * 0.8f + 1;
    p.sunGlowIntensity *= w.sun + (1 - w.sun) * 0.2f;
}

/// A dark look without clouds of its own has no colours for them that could be trusted, so they are made from its sky.
void ColourClouds(LookDevProfile& p)
{
    const float horizon = Luminance(p.skyHorizon);
    // Either enough cover or a bright horizon earns trust: a cover of 0.15 gives half, and 0.3
    // gives all of it.
    const float trust = std::max(Clamp01(p.cloudCover / 0.3f), Smoothstep((horizon - 0.25f) * 4));
    if (trust >= 1) return;

    // Scales the brightest channel to 1 to leave only the hue. A black sun would divide by zero,
    // so it counts as white.
    const Vec3 hue = Brightest(p.sunColor) > 0 ? p.sunColor.Rgb() / Brightest(p.sunColor) : Vec3(1);
    const Vec3 lit = 1.45f * Lerp(Vec3(horizon), horizon * hue, 0.3f);
    const Vec3 shade = 0.72f * Lerp(p.skyZenith.Rgb(), p.skyHorizon.Rgb(), 0.5f);
    p.cloudLit = Lerp(Color::FromRgb(lit), p.cloudLit, trust);
    p.cloudShade = Lerp(Color::FromRgb(shade), p.cloudShade, trust);
}

void CloudOver(LookDevProfile& p, const WeatherLook& w)
{
    // Must come before the cover is raised, since `ColourClouds` judges the profile by its own
    // cover. At a raised 0.95 it would trust any colours and change nothing.
    if (w.cloud > 0) ColourClouds(p);
    p.cloudCover = std::max(p.cloudCover, w.cloud);
    p.cloudSoftness = Lerp(p.cloudSoftness, 0.9f, (w.cloud - 0.5f) * 2);

    for (Color* color : {&p.cloudLit, &p.cloudShade, &p.skyZenith, &p.skyHorizon})
        *color = Grey(*color, w.skyGrey);
    p.ambientSky = Grey(p.ambientSky, w.skyGrey * 0.8f);
    p.sunColor = Grey(p.sunColor, w.skyGrey * 0.5f);
}

void ThickenAir(LookDevProfile& p, const WeatherLook& w)
{
    if (w.fog > 0) {
        p.fogColor = Lerp(p.fogColor, Grey(p.skyHorizon, 1), 0.8f);
        p.fogDensity = std::max(p.fogDensity, w.fog);
    }
    // A storm's haze is negative and clears the air, so the sum is kept from falling below zero.
    p.hazeDensity = std::max(p.hazeDensity + w.haze, 0.0f);
    p.silhouetteHaze = std::min(p.silhouetteHaze, w.silhouette);
}

void RaiseSurf(LookDevProfile& p, float surf)
{
    // A reach of 1.6 m becomes 2.32 m at full surf.
    p.swashReach *= 1 + 0.45f * surf;
    p.foamIntensity = Lerp(p.foamIntensity, 1, 0.6f * surf);
    p.foamTrailing = Lerp(p.foamTrailing, 0.85f, 0.7f * surf);
    p.foamFrontWidth *= 1 + 0.6f * surf;
}

void Soak(LookDevProfile& p, const WeatherLook& w)
{
    p.globalWetness = std::max(p.globalWetness, w.wet);
    if (w.rain <= 0) return;
    p.rainIntensity = std::max(p.rainIntensity, w.rain);
    // Any rain at all brings the ripples to this strength; only the intensity follows the amount.
    p.rainRippleStrength = std::max(p.rainRippleStrength, 3.0f);
}

void Grade(LookDevProfile& p, const WeatherLook& w)
{
    p.postExposure += w.exposure;
    p.contrast += w.contrast;
    p.saturation += w.saturation;
    p.temperature += w.temperature;
    p.bloomIntensity += w.bloom;
    p.colorFilter = p.colorFilter * w.filter;
}

void Warm(LookDevProfile& p, Color warm)
{
    p.sunColor = Lerp(p.sunColor, warm, warm.a);
    // Scaled by the horizon's brightest channel, so that a dark sky is tinted without being lit
    // up. The golden alpha of 0.35 moves the horizon by 0.21.
    p.skyHorizon = Lerp(p.skyHorizon, warm * Brightest(p.skyHorizon), 0.6f * warm.a);
}

}  // namespace

Color Grey(Color color, float amount)
{
    const float l = Luminance(color);
    // The blue lean barely alters the luminance, which comes to about 0.995 of what it was.
    return Lerp(color, Color{0.97f * l, l, 1.04f * l}, amount);
}

void Apply(LookDevProfile& p, const WeatherLook& w)
{
    DimSun(p, w);
    CloudOver(p, w);
    ThickenAir(p, w);
    if (w.surf > 0) RaiseSurf(p, w.surf);
    Soak(p, w);
    Grade(p, w);
    Warm(p, w.warm);
}

}  // namespace Quillmarsh::LookDev::Weather
