/*
 * Measures the sound that the game renders: its level and peaks along the shore, the ducking while
 * a find is held, and its recovery from absurd volumes. Most tests use Listen, which plays the
 * game on and gives back what was heard in that time. The last two go to SoundOutput itself, to
 * count allocations while mixing and to let an audio thread run beside the game.
 */
#include "Allocations.h"
#include "Demo/Sound/DemoAmbience.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/SoundOutput.h"
#include "Fetch.h"
#include "Support/GameTest.h"
#include "Support/Listening.h"

namespace Quillmarsh::Testing {
namespace {

using LookDev::WeatherKind;
using SoundFlow = GameTest;

TEST_F(SoundFlow, TheShoreIsNeverSilentNorClippingAndHoldingAFindDucksIt)
{
    game.SetWeather(WeatherKind::Clear);
    StartWalk();
    for (const auto& [up, weather] :
         {std::pair(1.0f, WeatherKind::Storm), {-4, WeatherKind::Clear}, {15, WeatherKind::Mist}}) {
        game.SetWeather(weather);
        ASSERT_TRUE(game.Stand(500, up, 110, 10));
        // This second is thrown away, so that the change of place and weather is not measured.
        game.Listen(1);
        for (int second = 0; second < 12; ++second) {
            const std::vector<float> heard = game.Listen(1);
            EXPECT_GT(LevelDb(heard, LeftEar), -50);
            EXPECT_LT(std::ranges::max(heard), 0.95f);
        }
    }

    // The ambience alone, ducked and not by quick turns, since waves and gusts come and go.
    Scene::First<Audio::BeachSoundscape>()->Object().SetActive(false);
    ASSERT_TRUE(Drive::Fetch(game, ""));
    const auto levelWith = [&](Demo::DemoFinds* finds) {
        // Without finds to look at, the ambience plays as if nothing were held. The first 0.1
        // seconds after each switch are dropped, so that the fade does not blur the level.
        Scene::First<Demo::DemoAmbience>()->finds = finds;
        game.Listen(0.1);
        return LevelDb(game.Listen(0.15), LeftEar);
    };
    constexpr int Turns = 36;
    float duck = 0;
    for (int turn = 0; turn < Turns; ++turn) {
        // Adding one mean and taking off the other leaves the difference in decibels. Ducking is
        // to make about -6, which is half the amplitude.
        duck += levelWith(Scene::First<Demo::DemoFinds>()) / Turns;
        duck -= levelWith(nullptr) / Turns;
    }
    EXPECT_NEAR(duck, -6, 0.6f);
}

TEST_F(SoundFlow, AClickIsHeardAndAnAbsurdLevelIsSurvivedAndToldOnce)
{
    StartWalk();
    Scene::First<Audio::BeachSoundscape>()->Object().SetActive(false);
    auto& ambience = *Scene::First<Demo::DemoAmbience>();
    ambience.volume = 1e30f;
    game.Listen(0.5);
    // Not a number would spread through whatever is mixed with it. The output has to fall silent
    // instead, with one line in the log.
    ambience.volume = NAN;
    game.Listen(2);
    EXPECT_LT(LevelDb(game.Listen(0.1), LeftEar), -90);
    EXPECT_EQ(log.Count("[Ambience] the sound went NaN"), 1);

    // The volume is still NaN here, so hearing the click shows that the rest of the mix works on.
    Demo::DemoAmbience::Click(0.8f);
    EXPECT_GT(LevelDb(game.Listen(0.1), LeftEar), -40);
}

TEST_F(SoundFlow, TheAudioCallbackAllocatesNothingWhereTheShoreIsBusiest)
{
    if (!AllocationsCounted()) GTEST_SKIP() << "this build cannot count allocations";
    game.SetWeather(WeatherKind::Storm);
    StartWalk();
    ASSERT_TRUE(game.Stand(500, -4, 110, 10));

    // Each frame's sound is rendered here, and the frame's own share, which would skip as much again, taken back.
    constexpr int Warm = 60;
    constexpr int Frames = 12 * 60;
    // Two channels for a sixtieth of a second, on the stack, so that the buffer itself adds no
    // allocation.
    std::array<float, 2 * OutputSampleRate / 60> frame{};
    SoundOutput& output = SoundOutput::Current();
    std::int64_t allocations = 0;
    for (int step = 0; step < Warm + Frames; ++step) {
        // The count is read closely around the rendering, so what the game's own step allocates
        // stays out of it. The first 60 frames may allocate while things are set up; the next 720
        // may not.
        const std::int64_t before = s_allocations;
        output.mixer.Render(frame);
        if (step >= Warm) allocations += s_allocations - before;
        output.Advance(-Drive::GameDriver::StepSeconds);
        game.Step();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(LevelDb(frame, LeftEar), -50) << "the storm was heard";
}

// ThreadSanitizer is the judge of this one.
TEST_F(SoundFlow, TheAudioThreadPlaysWhileTheGameChangesEverything)
{
    StartWalk();
    // SDL's dummy driver asks for sound on a thread of its own without a device. It has to be
    // chosen before the output connects.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundOutput::Current().Connect();
    ASSERT_TRUE(SoundOutput::Current().Connected());

    const double from = AudioSource::Clock();
    // Goes on past six legs until the audio clock has moved by a second, so that the thread has
    // truly played while the places changed.
    for (int leg = 0; leg < 6 || AudioSource::Clock() < from + 1; ++leg) {
        ASSERT_TRUE(game.Stand(100.0f * (leg % 7), leg % 2 == 0 ? -4 : 3, 110, 10));
        Demo::DemoAmbience::Click(1);
        game.Wait(4);
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
