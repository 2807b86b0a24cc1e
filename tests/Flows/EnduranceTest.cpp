// What only shows over time, under a careless hand, or when the power goes. `bench-LongWalk` walks the full ten
// kilometres, and --gtest_repeat makes the others as long as one likes.

#include "Beachcomber.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Support/GameTest.h"
#include "Support/OtherGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace Quillmarsh::Testing {
namespace {

using Demo::PlayerCollection::Count;

/// Another with each --gtest_repeat, and the same from one run to the next unless --gtest_random_seed asks for
/// another set.
std::uint64_t NextSeed()
{
    // The counter is static, so repeats within one process go on counting. With a random_seed of 0
    // the first seed is 1, with 3 it is 3,000,001, and the sets cannot meet within a million
    // draws.
    constexpr std::uint64_t Repeats = 1'000'000;
    static std::uint64_t s_seed = 0;
    return ++s_seed + Repeats * static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
}

class Endurance : public GameTest {
protected:
    Endurance() { game.screen = {480, 222}; }

    Drive::Beachcomber comber{game};
};

TEST_F(Endurance, AWalkThroughEveryWeatherLeavesNothingBehind)
{
    constexpr int Weathers = 7;
    const auto census = [&] {
        // Always at the same place and hour, where the same finds and animals are due.
        game.SetClock(StartUtc);
        game.SetWeather(LookDev::WeatherKind::Clear);
        EXPECT_TRUE(game.Stand(-2000, 3, 20, 10));
        game.Wait(5);
        game.App().Capture();
        return std::array{static_cast<int>(Scene::ObjectCount()), LiveResources.textures, LiveResources.meshes,
                          LiveResources.buffers};
    };
    const auto walk = [&](float from) {
        EXPECT_TRUE(game.Stand(from, 2, 20, 10));
        for (int outing = 0; outing < Weathers; ++outing) {
            // Seven outings share 2400 seconds, so they begin about 343 apart, the last some 2057
            // after StartUtc. A failed ASSERT leaves just this lambda, and the test goes on to its
            // census.
            game.SetClock(StartUtc + outing * 2400.0 / Weathers);
            const Result<> went = comber.Outing(25);
            ASSERT_TRUE(went) << went.Reason();
        }
    };

    StartWalk();
    // The first walk loads whatever stays loaded, so the baseline is taken after it and not at the
    // start.
    walk(300);
    const auto warm = census();
    walk(2300);
    const auto later = census();

    EXPECT_EQ(Count(), 2 * Weathers);
    // Integer division rounds the allowance down: 48 may grow to 57, while a count below five may
    // not grow at all.
    for (std::size_t kind = 0; kind < warm.size(); ++kind)
        EXPECT_LE(later[kind], warm[kind] + warm[kind] / 5) << "objects, textures, meshes, buffers: " << kind;
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

TEST_F(Endurance, ABoutOfRandomTapsDragsAndPinchesDoesNoHarm)
{
    constexpr const char* Buttons[] = {"Collection", "Box",    "Back",    "Close",   "Keep", "PutBack", "Edit",
                                       "Done",       "Change", "TakeOut", "Friends", "Add",  "Remove"};
    // The game and the moves share one seed, and the trace prints it with a failure so that the
    // bout can be played again.
    game.seed = NextSeed();
    SCOPED_TRACE(fmt::format("seed {}", game.seed));
    SeededRandom random(game.seed);
    const auto point = [&] {
        // Up to a twentieth of the screen beyond its edges, so x runs from -24 to 504 at a width
        // of 480. Braces evaluate in order, so x is drawn before y.
        return Vec2{random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f)} * Vec2(game.screen);
    };
    // The second tap is pulled three fifths of the way to the centre, which keeps its x between
    // about 134 and 346. Adding or moving an entry changes what a given seed plays.
    const std::function<void()> moves[] = {
        [&] { game.Tap(point()); },
        [&] { game.Tap(mix(point(), Vec2(game.screen) / 2.0f, 0.6f)); },
        [&] { game.Drag(point(), point(), random.Range(0, 0.4f)); },
        [&] { game.Hold(point(), random.Range(0, 0.8f)); },
        [&] { game.Pinch(random.Range(0, 3)); },
        [&] { game.Wheel(random.Range(-5, 5)); },
        [&] { game.Type("é'{}%s"); },
        [&] { game.Wait(random.Range(0, 1)); },
        [&] { game.App().Step(random.Value() < 0.1f ? 3600 : 0.5); },  // a stall, or an hour asleep
        [&] {
            // Few of these names are on the screen at one time, so up to six are tried until one
            // can be pressed.
            for (int tries = 0; tries < 6 && !game.Press(Buttons[random.RangeInt(0, std::size(Buttons))]); ++tries) {
            }
        },
    };

    StartWalk();
    for (int find = 0; find < 3; ++find)
        ASSERT_TRUE(comber.KeepNext());
    for (int move = 1; move <= 900; ++move) {
        moves[random.RangeInt(0, std::size(moves))]();
        if (move % 60 == 0) game.App().Step(0, Application::Drawing::Picture);
        // Checked after each move, so that a position gone to NaN or infinity is reported with the
        // move that caused it.
        ASSERT_TRUE(IsFinite(Scene::First<Demo::WalkerBody>()->head->Position())) << move;
    }

    // Read before the restart, which must bring back at least as many finds, and never fewer than
    // the three kept at the beginning.
    const int kept = Count();
    Start();
    EXPECT_GE(Count(), std::max(kept, 3));
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

TEST_F(Endurance, KilledAtAnyMomentItStartsAgainWithEveryFindWhoseKeepHadFinished)
{
    constexpr int Kills = 10;
    const TempFolder data;
    const std::uint64_t seed = NextSeed();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    SeededRandom random(seed);
    std::string moments;
    int finished = 0;
    // Eleven lives for ten checked kills, since a life begins by counting what the kill before it
    // left.
    for (int life = 0; life <= Kills; ++life) {
        OtherGame other;
        other.Run("data {}", data.Root().string());
        other.Run("screen 480 222");
        other.Run("start");
        const int found = other.Run("state")["collection"];
        // A keep may have been saved although the kill cut off its answer. After four answered
        // keeps, both four and five are right, and the count goes on from what was found.
        ASSERT_THAT(found, testing::AnyOf(finished, finished + 1)) << "life " << life;
        finished = found;

        other.Run("press Begin");
        other.Run("wait 1.5");
        other.Run("stand {} 3 20 10", 400 * life);
        const auto began = std::chrono::steady_clock::now();
        other.Run("keep");
        ++finished;

        // The moment is anywhere within as long again as that keep took.
        const auto moment = (std::chrono::steady_clock::now() - began) * random.Value();
        moments += fmt::format(" {}", std::chrono::duration_cast<std::chrono::milliseconds>(moment).count());
        // Declared after the other game, so it is joined before that game is destroyed, even when
        // an ASSERT leaves the loop early.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(moment);
            other.Kill();
        });
        // A keep is counted once its answer has come; an empty answer means that the process has
        // died, and ends the loop.
        for (std::optional<Json> answer; (answer = other.TryWhileAlive("keep")); ++finished)
            ASSERT_EQ((*answer)["ok"], true) << *answer;
    }
    // So that one can see the kills fall at other moments with each repeat.
    Log::Info("[Endurance] seed {}: killed{} ms after a keep began", seed, moments);
}

TEST_F(Endurance, OnAFullDiskItPlaysOnSaysSoAndSavesOnceThereIsRoom)
{
    StartWalk();
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit falls to zero. The hard one stays, as an unprivileged process could not
    // raise it again.
    const rlimit none{0, room.rlim_max};
    // By default this signal ends the process, so it must be ignored before the limit falls;
    // writes then fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    // The result is stored and checked later, because an ASSERT here would leave the whole test
    // process unable to write files.
    const bool kept = comber.KeepNext() && comber.KeepNext();
    setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(kept);
    EXPECT_GE(log.Count("[Preferences] could not save"), 2);
    Start();
    EXPECT_EQ(Count(), 2);
}

}  // namespace
}  // namespace Quillmarsh::Testing
