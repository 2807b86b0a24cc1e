/*
 * Checks the weather drawn for each day, its change in the morning, and what it does to a look and
 * to the sounds and life of the beach. Most expectations are pinned numbers, so retuning a kind of
 * weather means changing them here too. Weather::Current is shared state, and the test that sets
 * it puts it back.
 */
#include "LookDev/Look/Weather.h"
#include "Engine/Core/Json.h"
#include "Support/Helpers.h"

namespace Quillmarsh::LookDev {
namespace {

using Testing::Near;

TEST(Weather, EveryDeviceDrawsTheSameRunOfDays)
{
    std::string initials;
    // Starts before day 0, so negative days are pinned as well.
    for (int day = -20; day < 60; ++day)
        initials += EnumNames(WeatherKind())[static_cast<int>(Weather::OfDay(day, 1))][0];
    EXPECT_EQ(initials, "SSOOCRRSMMMMMMOCCWRCCGCCCCCCOCRSGGCRRRSMSRSCCCOGCCGWWWWWRSWCCOOOOOOOOOMCCCWMMOMM");
}

TEST(Weather, TurnsAtFiveAndFadesOverAfterwards)
{
    int day = 0;
    // Finds a rainy day after a clear one, so that the only rain in the fade is the new day's. In
    // the run above the first R straight after a C is day 10.
    while (Weather::OfDay(day - 1, 1) != WeatherKind::Clear || Weather::OfDay(day, 1) != WeatherKind::Rain)
        ++day;

    // The kind changes at 5:00 at once, while the rain starts from the old day's 0, is at half of
    // 0.7 by 5.3 and complete by 5.61.
    const std::tuple<double, WeatherKind, float> cases[] = {{4.99, WeatherKind::Clear, 0},
                                                            {5.001, WeatherKind::Rain, 0},
                                                            {5.3, WeatherKind::Rain, 0.35f},
                                                            {5.61, WeatherKind::Rain, 0.7f}};
    for (const auto& [hour, kind, rain] : cases) {
        WeatherKind today{};
        EXPECT_NEAR(Weather::At(day + hour / 24, 1, today).rain, rain, 1e-3f) << hour;
        EXPECT_EQ(today, kind) << hour;
    }
}

TEST(Weather, ClearLeavesALookAlone)
{
    LookDevProfile look;
    Weather::Apply(look, Weather::Look(WeatherKind::Clear));
    // Comparing the written records covers every field that is written, not just a chosen few.
    EXPECT_EQ(WriteRecord(look), WriteRecord(LookDevProfile()));
}

TEST(Weather, RainTurnsSunlightIntoFillAndSoaksTheSand)
{
    LookDevProfile look;
    Weather::Apply(look, Weather::Look(WeatherKind::Rain));
    EXPECT_TRUE(Near(Vec3(look.sunIntensity, look.ambientIntensity, look.cloudSoftness), {0.15f, 1.3125f, 0.9f}));
    EXPECT_TRUE(Near(Vec3(look.globalWetness, look.rainIntensity, look.fogDensity), {0.9f, 0.7f, 0.05f}));
    EXPECT_TRUE(Near(Vec3(look.postExposure, look.contrast, look.saturation), {-0.4f, 15, -28}));
}

TEST(Weather, CloudsOverACloudlessNightAreDark)
{
    // The sun's colour is white although the sky is almost black: the clouds must come out near
    // the sky's 0.1, not near white.
    LookDevProfile night{.sunColor = Colors::White, .skyZenith = Colors::Black, .skyHorizon = {0.1f, 0.1f, 0.1f}};
    Weather::Apply(night, Weather::Look(WeatherKind::Golden));
    EXPECT_TRUE(Near(night.cloudLit.Rgb(), Vec3(0.145f)));
    EXPECT_TRUE(Near(night.cloudShade.Rgb(), Vec3(0.036f)));
}

TEST(Weather, RainAndFogQuietenTheBeach)
{
    Weather::Current = Weather::Look(WeatherKind::Rain);
    EXPECT_TRUE(
        Near(Vec4(Weather::Birds(), Weather::Small(), Weather::People(), Weather::Muffle()), {0.15f, 0.3f, 0.09f, 1}));
    // Later tests in this process would otherwise still have rain.
    Weather::Current = {};
}

}  // namespace
}  // namespace Quillmarsh::LookDev
