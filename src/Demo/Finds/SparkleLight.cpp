/*
 * Rates how strongly a look's light makes things glint, and how readily each kind of find does.
 * `Daylight` weighs the sun against the sky and returns the winner with its direction.
 */
#include "Demo/Finds/SparkleLight.h"

#include "Demo/Finds/DemoFind.h"
#include "LookDev/Look/LookDevProfile.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float SunFadeHeight = 0.08f;  ///< The sine of the elevation below which the sun fades out.
constexpr float FaintestSun = 0.01f;
constexpr float FaintSunShare = 0.12f;  ///< Any sun at all gives this much.

float Luminance(Color color)
{
    return dot(color.Linear(), Vec3(0.299f, 0.587f, 0.114f));
}

}  // namespace

float SunLight(const LookDev::LookDevProfile& look)
{
    // A sun at or below the horizon gives nothing, and the fade is over once the sine of its
    // elevation reaches 0.08.
    return look.sunIntensity * Luminance(look.sunColor) * Smoothstep(look.SunDirection().y / SunFadeHeight);
}

float SkyLight(const LookDev::LookDevProfile& look)
{
    return look.ambientIntensity * Luminance(look.ambientSky);
}

SparkleLight Daylight(const DaylightRules& rules, const LookDev::LookDevProfile& look)
{
    const float light = SunLight(look);
    const float least = light > FaintestSun ? FaintSunShare : 0;
    // With a `lightRef` of 2, a sunlight of 0.1 would give 0.05 but is raised to 0.12. At 0.005
    // there is no such floor, and the last factor halves 0.0025 to 0.00125.
    const float sun = std::max(Clamp01(light / rules.lightRef), least) * Clamp01(light / FaintestSun);
    const float sky = rules.skyShare * Clamp01(SkyLight(look) / rules.skyRef);
    // The sky has no single direction, so its glints are sought from straight above. On a tie the
    // sun wins.
    return sky > sun ? SparkleLight{sky, Up} : SparkleLight{sun, look.SunDirection()};
}

float Shininess(std::string_view type, std::string_view asset)
{
    // Only stones are told apart by name; other finds go by type alone, with 0.3 for an unknown
    // one.
    if (type == "stone") {
        const std::string_view rock = SecondWord(asset);
        return rock == "quartz" ? 0.9f : rock == "granite" ? 0.35f : 0.15f;
    }
    constexpr std::pair<std::string_view, float> ByType[] = {
        {"seaglass", 1}, {"shell", 0.55f}, {"coral", 0.25f}, {"driftwood", 0.08f}};
    for (const auto& [known, shininess] : ByType)
        if (known == type) return shininess;
    return 0.3f;
}

}  // namespace Quillmarsh::Demo
