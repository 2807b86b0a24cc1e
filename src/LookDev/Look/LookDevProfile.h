#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Record.h"
#include "Engine/Render/PostVolume.h"

#include <memory>

namespace Quillmarsh::LookDev {

/// One complete look of the beach: its light, sky, water, weather and grade.
///
/// Looks are authored in assets/looks and only read; code that needs a changed one works on a copy. Colours are in
/// gamma space and angles are degrees. An azimuth of 0 looks towards +z, one of 90 towards +x.
struct LookDevProfile {
    // The key light: the sun, or at night the moon.
    float sunElevation = 22;
    float sunAzimuth = -25;
    Color sunColor{1, 0.85f, 0.65f};
    float sunIntensity = 3;
    float shadowStrength = 1;

    // The sky.
    Color skyZenith{0.55f, 0.7f, 0.85f};
    Color skyHorizon{0.88f, 0.87f, 0.82f};  ///< Also the fill light from the side.
    Color skyGround{0.45f, 0.4f, 0.35f};    ///< Below the horizon.
    float sunDiscCos = 0.99985f;            ///< Of the drawn disc's angular radius.
    float sunGlowPower = 24;                ///< Higher draws the glow tighter around the disc.
    float sunGlowIntensity = 1;
    float horizonHazePower = 4;    ///< Higher narrows the bright band at the horizon.
    bool overrideSkyDisc = false;  ///< Draws the disc at the two angles below; the light stays where it is.
    float skyDiscElevation = 20;
    float skyDiscAzimuth = 45;
    float reflectionStrength = 1;  ///< Of the sky in wet things.
    float directSpecular = 1;      ///< Scales the key light's highlight alone.

    // The clouds.
    float cloudCover = 0;  ///< 0 to 1.
    float cloudScale = 1.5f;
    float cloudSunRim = 1;        ///< The bright edge of clouds near the sun.
    float cloudSoftness = 0.25f;  ///< 0.02 to 1.
    Color cloudLit{1, 0.7f, 0.45f};
    Color cloudShade{0.45f, 0.35f, 0.5f};

    // The fill light.
    Color ambientSky{0.55f, 0.68f, 0.85f};
    Color ambientGround{0.5f, 0.42f, 0.34f};
    float ambientIntensity = 0.6f;

    // The water.
    Color waterScatter{0.35f, 0.55f, 0.55f};
    Vec3 waterAbsorbPerMetre{4, 1.6f, 1.2f};

    // The swash.
    float swashPeriod = 9;             ///< Seconds from one run-up to the next.
    float swashReach = 1.6f;           ///< Metres beyond the water line.
    float swashRunupFraction = 0.3f;   ///< Of the period; the rest is the backwash.
    float swashDepthPerMetre = 0.02f;  ///< Of the sheet, back from its front.

    // Wet sand.
    float wetBeyondReach = 0.5f;  ///< Metres above the swash's reach that stay dark.
    float wetEdgeNoise = 0.25f;
    float sheenFadeSeconds = 3;  ///< After the water has left.
    float wetEdgeSoftness = 0.08f;
    float globalWetness = 0;  ///< 0 to 1, everywhere.

    // Foam.
    float foamFrontWidth = 0.25f;
    float foamLaceScale = 6;
    float foamIntensity = 0.9f;  ///< 0 to 1.
    float foamTrailing = 0.35f;  ///< How much lace stays behind the front, 0 to 1.

    // Weather.
    float rainIntensity = 0;           ///< 0 to 1.
    float rainRippleCell = 0.12f;      ///< Metres per raindrop; larger gives fewer, wider rings.
    float rainWetReflectance = 0.12f;  ///< Of soaked surfaces; well above water's true 0.02, for the look.
    float rainRippleStrength = 1;      ///< How far the rings tilt the surface.
    Color fogColor{0.7f, 0.74f, 0.78f};
    float fogDensity = 0;        ///< Per metre.
    float hazeDensity = 0.004f;  ///< Per metre; fades what is far towards the horizon's colour.
    float hazeStart = 25;        ///< Metres from the eye.
    float silhouetteHaze = 1;    ///< The share of that haze which headlands and the skyline take.

    // Bioluminescence.
    float bioIntensity = 0;  ///< Of breaking foam and of prints in wet sand.
    Color bioColor{0.3f, 1, 0.9f};
    float creatureGlow = 0;  ///< The glowing creatures show only above 0.
    Color creatureColor{1, 0.55f, 0.25f};

    // The grade; see `PostSettings`.
    Tonemapping tonemapping = Tonemapping::Neutral;
    float postExposure = 0;
    float contrast = 5;
    float saturation = 0;
    Color colorFilter = Colors::White;
    float temperature = 5;
    float tint = 0;
    float bloomIntensity = 0;
    float bloomThreshold = 1.2f;

    // A find held up close.
    float examinePitch = 30;         ///< Of the camera, below the horizon.
    float examineFill = 0.45f;       ///< The share of the screen's height that the find fills.
    float examineBlurStart = 0.25f;  ///< Metres beyond the find.
    float examineBlurEnd = 1.5f;     ///< Metres beyond the find at which the blur is full.
    float examineBlurAmount = 1;     ///< 0 to 1.
    float examineBackgroundBrightness = 0.75f;
    float examineRim = 0.2f;          ///< A Fresnel rim that sets the find off.
    float examineLightIntensity = 0;  ///< A soft light from over the shoulder, for when the scene's is weak.
    Color examineLightColor{0.72f, 0.8f, 1};

    float timeOverride = -1;  ///< The shaders' time in seconds; negative follows the live clock.

    QUILLMARSH_FIELDS(sunElevation, sunAzimuth, sunColor, sunIntensity, shadowStrength, skyZenith, skyHorizon,
                      skyGround, sunDiscCos, sunGlowPower, sunGlowIntensity, horizonHazePower, overrideSkyDisc,
                      skyDiscElevation, skyDiscAzimuth, reflectionStrength, directSpecular, cloudCover, cloudScale,
                      cloudSunRim, cloudSoftness, cloudLit, cloudShade, ambientSky, ambientGround, ambientIntensity,
                      waterScatter, waterAbsorbPerMetre, swashPeriod, swashReach, swashRunupFraction,
                      swashDepthPerMetre, wetBeyondReach, wetEdgeNoise, sheenFadeSeconds, wetEdgeSoftness,
                      globalWetness, foamFrontWidth, foamLaceScale, foamIntensity, foamTrailing, rainIntensity,
                      rainRippleCell, rainWetReflectance, rainRippleStrength, fogColor, fogDensity, hazeDensity,
                      hazeStart, silhouetteHaze, bioIntensity, bioColor, creatureGlow, creatureColor, tonemapping,
                      postExposure, contrast, saturation, colorFilter, temperature, tint, bloomIntensity,
                      bloomThreshold, examinePitch, examineFill, examineBlurStart, examineBlurEnd, examineBlurAmount,
                      examineBackgroundBrightness, examineRim, examineLightIntensity, examineLightColor, timeOverride)

    /// The unit vector towards the key light.
    Vec3 SunDirection() const { return Dir(sunElevation, sunAzimuth); }
    /// The unit vector towards the drawn sun or moon.
    Vec3 SkyDiscDirection() const;

    static Vec3 Dir(float elevation, float azimuth);
    /// Writes the look between a (t = 0) and b (t = 1) into a third profile, with its disc placed explicitly.
    /// Azimuths turn the shorter way; what is no number switches halfway.
    static void Blend(const LookDevProfile& a, const LookDevProfile& b, float t, LookDevProfile& into);
};

using LookDevProfilePtr = std::shared_ptr<LookDevProfile>;

}  // namespace Quillmarsh::LookDev
