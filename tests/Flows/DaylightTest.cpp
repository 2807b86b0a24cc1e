/*
 * Stands the player at one spot and captures a picture for each hour of the day, once for every
 * listed weather. Measure reduces a picture to its mean brightness and its share of burnt-out
 * pixels, and both have to stay within limits.
 */
#include "Beach/Model/WorldClock.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/SkyCube.h"
#include "Support/GameTest.h"

namespace Quillmarsh {
namespace {

using LookDev::WeatherKind;

/// The mean brightness of a picture from 0 to 1, and the share of it that is burnt out.
struct Exposure {
    float mean = 0;
    float burnt = 0;
};

Exposure Measure(const Image& picture)
{
    Exposure sum;
    for (const auto& [r, g, b, a] : picture.pixels) {
        sum.mean += (0.3f * r + 0.59f * g + 0.11f * b) / 255;
        // A pixel is burnt out only if its weakest channel is nearly full, so a strong pure colour
        // does not count.
        sum.burnt += std::min({r, g, b}) >= 250 ? 1 : 0;
    }
    return {sum.mean / picture.pixels.size(), sum.burnt / picture.pixels.size()};
}

class Daylight : public Testing::GameTest, public testing::WithParamInterface<WeatherKind> {};

TEST_P(Daylight, NoHourIsBurntOutOrBlack)
{
    game.screen = {160, 74};
    game.SetWeather(GetParam());
    Start();
    LookDev::SkyCube& cube = *Scene::First<LookDev::SkyCube>();
    // The size is changed while the component is off, so that enabling it again starts it with the
    // smaller cube.
    cube.SetEnabled(false);
    cube.size = 32;
    cube.SetEnabled(true);
    ASSERT_TRUE(game.Stand(500, 3, 70, 10));

    for (int hour = 0; hour < 24; ++hour) {
        // The hour is a 24th of the game's own day, however long that is.
        game.SetClock(Beach::WorldClock::Epoch + Beach::WorldClock::DayLength * hour / 24);
        const Exposure exposure = Measure(game.App().Capture());
        EXPECT_GT(exposure.mean, 0.05f) << hour;
        EXPECT_LT(exposure.mean, 0.8f) << hour;
        EXPECT_LT(exposure.burnt, 0.02f) << hour;
    }
    EXPECT_EQ(log.Count("[Look] "), 0);
}

INSTANTIATE_TEST_SUITE_P(, Daylight,
                         testing::Values(WeatherKind::Clear, WeatherKind::Overcast, WeatherKind::Mist,
                                         WeatherKind::Rain, WeatherKind::Golden, WeatherKind::Storm,
                                         WeatherKind::Windy),
                         [](const auto& weather) {
                             return std::string(EnumNames(weather.param)[static_cast<int>(weather.param)]);
                         });

}  // namespace
}  // namespace Quillmarsh
