/*
 * Runs the clock, the sun's path and the weather on one scene object and checks what they hand on
 * through globals: the tide level, shader values and the day's weather. The fixture supplies a
 * walker whose head carries the main camera, and each test adds the component that it needs.
 * Components whose fields must be right from the start are set up inside Scene::Assemble.
 * Switching the clock or the weather off has to return its globals to their resting values, since
 * other code reads them too.
 */
#include "Beach/Model/BeachFunction.h"
#include "Demo/Day/DemoClock.h"
#include "Demo/Day/DemoSunPath.h"
#include "Demo/Day/DemoWeather.h"
#include "Demo/Walker/WalkBegun.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/PropertyBlock.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Demo {
namespace {

namespace Weather = LookDev::Weather;
using Beach::BeachFunction::TideLevel;
using LookDev::WeatherKind;

class DayTest : public Testing::EngineTest {
protected:
    DayTest()
    {
        Scene::Assemble([this] {
            walker = day.AddChild("Walker").Add<WalkerBody>();
            walker->head = walker->Object().AddChild("Head");
            walker->head->Add<Camera>().main = true;
        });
    }

    // Initialised before the constructor's body runs, which hangs the walker below it.
    SceneObject& day = Scene::Create("Day");
    Ref<WalkerBody> walker;
};

TEST_F(DayTest, TheClockDrivesTheTideEvenWithoutAnApplier)
{
    auto& clock = day.Add<DemoClock>();
    Time::SetUtc(StartUtc + 300);
    Step();
    EXPECT_NEAR(TideLevel, 0.5f, 1e-3f);

    clock.tideOverride = 0.3f;
    Step();
    EXPECT_EQ(ShaderGlobals().GetFloat("_LD_TideLevel"), 0.3f);

    // A clock that is switched off must not leave its override behind in the global level.
    clock.SetEnabled(false);
    EXPECT_EQ(TideLevel, 0);
}

TEST_F(DayTest, ALocalDayWaitsForTheWalkAndWrapsAtMidnight)
{
    auto& applier = day.Add<LookDev::LookDevProfileApplier>();
    Scene::Assemble([&] {
        auto& clock = day.Add<DemoClock>();
        clock.applier = applier;
        clock.useWorldClock = false;
        clock.startHour = 23.9f;
    });
    Wait(1);
    EXPECT_EQ(applier.hour, 23.9f);

    WalkBegun::SetStarted(true);
    // The second waited before the walk began does not count. In these 6 s the hour goes from 23.9
    // by 0.2 to 24.1, which wraps to 0.1, so an hour lasts 30 s.
    Wait(6);
    EXPECT_NEAR(applier.hour, 0.1f, 1e-3f);
}

TEST_F(DayTest, TheSunsArcShowsAfterAMomentOfLookingUp)
{
    day.Add<DemoSunPath>().player = walker;
    // Negative pitches look up. The fade carries over from one call to the next, so the order of
    // the calls below matters.
    const auto fadeAfter = [&](float pitch, float seconds) {
        walker->Place({}, 0, pitch);
        Wait(seconds);
        return ShaderGlobals().GetFloat("_LD_SunPathFade");
    };
    EXPECT_EQ(fadeAfter(-10, 2), 0);

    WalkBegun::SetStarted(true);
    EXPECT_EQ(fadeAfter(-2, 2), 0);
    EXPECT_EQ(fadeAfter(-10, 0.5f), 0);
    // With the half second before, the walker has now looked up for 1.7 s, enough for the wait and
    // the whole fade.
    EXPECT_EQ(fadeAfter(-10, 1.2f), 1);
    // Looking down, half a second takes away half of the fade, so it goes out in about a second.
    EXPECT_NEAR(fadeAfter(20, 0.5f), 0.5f, 0.03f);

    day.Get<DemoSunPath>()->settle = 0;
    EXPECT_EQ(fadeAfter(20, 1.2f), 1) << "with nothing to wait for, it shows whatever the walker does";
}

TEST_F(DayTest, RainFallsPastTheEyeOnlyWhileItRains)
{
    Ref<DemoWeather> weather;
    Scene::Assemble([&] {
        weather = day.Add<DemoWeather>();
        weather->force = true;
        weather->forced = WeatherKind::Clear;
    });
    Step();
    EXPECT_FALSE(Scene::First<ParticleSystem>());

    weather->forced = WeatherKind::Rain;
    // Far from the origin, so that drops near the eye show that the rain goes where the walker
    // goes.
    walker->Place({100, 0, 0}, 0, 0);
    Wait(1);
    const ParticleSystem& rain = *Scene::First<ParticleSystem>();
    EXPECT_EQ(std::ssize(rain.Particles()), weather->maxDrops);
    EXPECT_TRUE(std::ranges::any_of(rain.Particles(), [](const ParticleSystem::Particle& drop) {
        return distance(drop.position, Vec3(100, 1, 0)) < 2;
    }));

    weather->forced = WeatherKind::Golden;
    Wait(1.2f);
    // The particle system itself stays, and only its drops have to run out, so the reference is
    // still good.
    EXPECT_TRUE(rain.Particles().empty());

    weather->SetEnabled(false);
    EXPECT_EQ(Weather::Today, WeatherKind::Clear);
}

// The first stretches are dealt before the first frame, and a storm brings wrack to them.
TEST_F(DayTest, TheDaysWeatherIsKnownAsSoonAsTheDriverIsOn)
{
    Scene::Assemble([&] {
        auto& weather = day.Add<DemoWeather>();
        weather.force = true;
        weather.forced = WeatherKind::Storm;
    });
    // Read without a step in between, so the weather must be set while the component is being
    // switched on.
    EXPECT_EQ(Weather::Today, WeatherKind::Storm);
    EXPECT_EQ(Weather::Current.surf, 1);
}

TEST_F(DayTest, TheReviewCycleFadesFromRainToGolden)
{
    day.Add<DemoWeather>().reviewCycle = true;
    while (Time::Now() < 115.1f)
        app->Step(0.2);
    // The loop stops inside the fade: the day still counts as rainy while its rain has already
    // sunk to about 0.35. Five seconds later the next kind has taken over.
    EXPECT_EQ(Weather::Today, WeatherKind::Rain);
    EXPECT_NEAR(Weather::Current.rain, 0.35f, 0.03f);
    Wait(5);
    EXPECT_EQ(Weather::Today, WeatherKind::Golden);
}

}  // namespace
}  // namespace Quillmarsh::Demo
