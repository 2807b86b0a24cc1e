/*
 * Writes a look into the global shader properties, packing related numbers into vectors whose
 * component order the shaders have to share. PublishLook sends the time, the light, the sky and
 * the water. PublishExamination stands apart because it also needs the distance to what is held,
 * from which it works out where the blur begins and ends. Colours go through Linear first, and
 * their intensities are multiplied in or packed beside them only afterwards.
 */
#include "LookDev/Look/LookGlobals.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::LookDev {
namespace {

constexpr float ShortestBlurRamp = 0.01f;

void PublishLight(PropertyBlock& globals, const LookDevProfile& p)
{
    globals.Set("_LD_SunDir", p.SunDirection());
    // Scaled after the conversion, so that an intensity of 3 means three times the linear light;
    // scaled before it, the factor would go through the gamma curve as well.
    globals.Set("_LD_SunColor", p.sunColor.Linear() * p.sunIntensity);
    globals.Set("_LD_AmbientSky", p.ambientSky.Linear() * p.ambientIntensity);
    globals.Set("_LD_AmbientGround", p.ambientGround.Linear() * p.ambientIntensity);
    globals.Set("_LD_ReflectionStrength", p.reflectionStrength);
    globals.Set("_LD_DirectSpecular", p.directSpecular);
    // The intensity travels in the fourth component rather than in the colour, so the shaders
    // receive the two apart.
    globals.Set("_LD_Bio", Vec4(p.bioColor.Linear(), p.bioIntensity));
    globals.Set("_LD_BioCreature", Vec4(p.creatureColor.Linear(), p.creatureGlow));
}

void PublishSky(PropertyBlock& globals, const LookDevProfile& p)
{
    // The same vector as _LD_SunDir unless the look overrides its disc.
    globals.Set("_LD_SkyDiscDir", p.SkyDiscDirection());
    globals.Set("_LD_SkyZenith", p.skyZenith.Linear());
    globals.Set("_LD_SkyHorizon", p.skyHorizon.Linear());
    globals.Set("_LD_SkyGround", p.skyGround.Linear());
    globals.Set("_LD_SunDisc", Vec4(p.sunDiscCos, p.sunGlowPower, p.sunGlowIntensity, p.horizonHazePower));
    globals.Set("_LD_Clouds", Vec4(p.cloudCover, p.cloudScale, p.cloudSunRim, p.cloudSoftness));
    globals.Set("_LD_CloudLit", p.cloudLit.Linear());
    globals.Set("_LD_CloudShade", p.cloudShade.Linear());
    globals.Set("_LD_Fog", Vec4(p.fogColor.Linear(), p.fogDensity));
    globals.Set("_LD_Haze", Vec3(p.hazeDensity, p.hazeStart, p.silhouetteHaze));
}

void PublishWater(PropertyBlock& globals, const LookDevProfile& p)
{
    globals.Set("_LD_Swash", Vec4(p.swashPeriod, p.swashReach, p.swashRunupFraction, p.swashDepthPerMetre));
    globals.Set("_LD_Wet", Vec4(p.wetBeyondReach, p.wetEdgeNoise, p.sheenFadeSeconds, p.wetEdgeSoftness));
    globals.Set("_LD_Foam", Vec4(p.foamFrontWidth, p.foamLaceScale, p.foamIntensity, p.foamTrailing));
    globals.Set("_LD_WaterScatter", p.waterScatter.Linear());
    globals.Set("_LD_WaterAbsorb", p.waterAbsorbPerMetre);
    globals.Set("_LD_GlobalWet", p.globalWetness);
    globals.Set("_LD_Rain", Vec4(p.rainIntensity, p.rainRippleCell, p.rainWetReflectance, p.rainRippleStrength));
}

}  // namespace

void PublishLook(const LookDevProfile& look)
{
    PropertyBlock& globals = ShaderGlobals();
    const float liveTime = Scene::Playing() ? Time::Now() : Time::Unscaled();
    // An override of 0 counts and holds the shaders at second 0; only a negative one follows the
    // clock.
    globals.Set("_LD_Time", look.timeOverride >= 0 ? look.timeOverride : liveTime);
    PublishLight(globals, look);
    PublishSky(globals, look);
    PublishWater(globals, look);
}

void PublishExamination(const LookDevProfile& look, float distance)
{
    PropertyBlock& globals = ShaderGlobals();
    const float sharpUntil = distance + look.examineBlurStart;
    // Keeps the ramp at least 0.01 long. At a distance of 0.5 the default look gives 0.75 and 2;
    // with an examineBlurEnd of 0.2 the end would be 0.7, before the start, so 0.76 is used.
    const float blurredFrom = std::max(distance + look.examineBlurEnd, sharpUntil + ShortestBlurRamp);
    globals.Set("_LD_ExamineFocus",
                Vec4(sharpUntil, blurredFrom, look.examineBackgroundBrightness, look.examineBlurAmount));

    // Globals keep their last value, so the rim and the light are set to zero when nothing is held
    // rather than skipped.
    const bool examining = distance > 0;
    globals.Set("_LD_ExamineRim", examining ? look.examineRim : 0.0f);
    globals.Set("_LD_ExamineLight", look.examineLightColor.Linear() * (examining ? look.examineLightIntensity : 0.0f));
}

}  // namespace Quillmarsh::LookDev
