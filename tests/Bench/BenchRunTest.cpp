/*
 * Runs the benches frame by frame with five-second steps and checks the report they write, the
 * status label and the log. A test sets up a scene or a bench object, lets it run until the log
 * says it is done, and then compares the report with line forms or counts log lines. The remaining
 * tests take away scenes, models or the report file to see what is skipped, marked or logged. The
 * last test checks the median and percentile functions by themselves.
 */
#include "Beach/Model/BeachFunction.h"
#include "Bench/BeachEndlessBench.h"
#include "Bench/BeachPebbleBench.h"
#include "Bench/LookDevBenchmark.h"
#include "Bench/LookDevTierBench.h"
#include "Bench/Samples.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"
#include "Scenes/Scenes.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <regex>
#include <sstream>

namespace Quillmarsh::Testing {
namespace {

using namespace Bench;
using namespace testing;

/// Lines of the report that follow one another and have the same form. In it, N is a whole number, N.d has one
/// decimal and N.dd two, G is a GPU time in milliseconds with two decimals, * is any text, and {a;b} either.
struct Lines {
    std::string form;
    int count = 1;

    std::regex Pattern() const
    {
        // The rules run from top to bottom, and escaping has to come first: later rules insert
        // bars, dots and brackets of their own that must keep their meaning as regex. For example,
        // N.dd becomes N\.dd, then N\.\d\d, and at last \d+\.\d\d. The choice in braces uses a
        // group that does not capture, so the captures of a match are its GPU times and nothing
        // else.
        const std::pair<const char*, const char*> rules[] = {
            {R"([|.()])", R"(\$&)"},
            {R"(\{(.*?);(.*?)\})", "(?:$1|$2)"},
            {R"(\*)", "[^|]+"},
            {R"(\.dd\b)", R"(.\d\d)"},
            {R"(\.d\b)", R"(.\d)"},
            {R"(\bN\b)", R"(\d+)"},
            {R"(\bG\b)", R"((\d+\.\d\d))"},
        };
        std::string pattern = form;
        for (const auto& [from, to] : rules)
            pattern = std::regex_replace(pattern, std::regex(from), to);
        return std::regex(pattern);
    }
};

class BenchRun : public EngineTest {
protected:
    BenchRun() : EngineTest({96, 44}) { Scenes::DefineAll(); }

    /// The look benchmark on an object of its own, once `arrange` has set it up.
    void Begin(const std::function<void(LookDevBenchmark&)>& arrange)
    {
        Scene::Assemble([&] { arrange(Scene::Create("Bench").Add<LookDevBenchmark>()); });
    }

    /// Frames of five seconds cut every measurement short; only some of them are drawn.
    void RunToTheEnd()
    {
        using enum Application::Drawing;
        // The limit of 2000 frames makes a bench that gets stuck fail at the status check below
        // instead of hanging the test.
        for (int frame = 1; frame < 2000 && log.Count("[LookDevBench] done: ") == 0; ++frame)
            app->Step(5, frame % 10 == 0 ? Picture : OnlyIfNeeded);
        ASSERT_EQ(Status(), "done - tap to cycle shots");
    }

    void Tap()
    {
        // Press and release are fed apart with two frames after each, so that they do not fall
        // into the same frame.
        for (const auto phase : {InputEvents::Phase::Down, InputEvents::Phase::Up}) {
            Input::Feed(InputEvents::Mouse{phase, {10, 10}});
            Step(2);
        }
    }

    static std::string Status() { return Scene::First<DebugLabel>()->status; }
    std::string ReportText() const { return *Files::ReadText(data / "lookdev_bench.md"); }

    /// No GPU time in it may be longer than the whole test has taken, as one counted from no start would be.
    void ExpectReport(const std::vector<Lines>& expected) const
    {
        const double ranMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _began).count();
        std::istringstream report(ReportText());
        std::string line;
        std::smatch match;
        for (const Lines& lines : expected)
            for (int i = 0; i < lines.count; ++i) {
                // The match has to cover the whole line, so extra columns or trailing text fail as
                // well.
                ASSERT_TRUE(std::getline(report, line) && std::regex_match(line, match, lines.Pattern()))
                    << line << "\nis not\n"
                    << lines.form;
                // Match 0 is the whole line; the GPU times begin at 1. Lines without a G have no
                // further matches and skip this loop.
                for (std::size_t gpu = 1; gpu < match.size(); ++gpu)
                    EXPECT_LE(std::stod(match[gpu].str()), ranMs) << line;
            }
        // Nothing may follow the expected lines, so a report with an extra row fails too.
        EXPECT_FALSE(std::getline(report, line)) << line;
    }

private:
    // Set while the fixture is built, before a test body can start a bench, so the time since then
    // is an upper limit for anything measured.
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
};

TEST_F(BenchRun, AllFourBenchesWriteOneReportAndTapsThenStepThroughTheShots)
{
    // With old text in place, a report that was appended to it or not written at all would fail at
    // the first expected line.
    ASSERT_TRUE(Files::WriteText(data / "lookdev_bench.md", "an earlier report"));
    Scene::Load("Bench");
    Step();
    // Four objects per set and no cool-down show up again in the expected report, as the 4 in the
    // jpeg and beach rows and as "0 s cool-down".
    Scene::First<LookDevTierBench>()->objectsPerSet = 4;
    Scene::First<BeachEndlessBench>()->cooldownSeconds = 0;
    RunToTheEnd();

    // The counts are exact: the first table has 1 + 12 + 5 = 18 rows, and the last one 1 + 15 = 16
    // runs. Adding a shot, a variant or a walk to a bench means raising its count here.
    ExpectReport({
        {"# Look-dev device benchmark"},
        {""},
        {"*, *, 96x44 (render scale from the pipeline asset), target 60 fps. Median of 4 s after 2 s warm-up."},
        {""},
        {"| Scene | Profile | Shot | Variant | GPU ms | CPU ms | fps |"},
        {"|---|---|---|---|---|---|---|"},
        {"| LookDev_T1 | morning | gameplay | all on | G | N.dd | N |"},
        {"| LookDev_T1 | morning | gameplay | * | G | N.dd | N |", 12},
        {"| LookDev_T1 | * | {look-up;gameplay} | all on | G | N.dd | N |", 5},
        {""},
        {"## Object asset tiers (*)"},
        {""},
        {"| Set | Objects | Load ms/object (mean / max) | Worst frame ms | Texture GPU MB | MB/object | Formats "
         "| Bytes read |"},
        {"|---|---|---|---|---|---|---|---|"},
        {"| {jpeg;beach} | 4 | N.d / N.d | N.d | N.d | N.dd | * | N KB |", 2},
        {"| examine | 1 | N.d / N.d | N.d | N.d | N.dd | * | N KB |"},
        {""},
        {"## Endless beach: GPU pebbles (prototype scene, T1 gameplay view)"},
        {""},
        {"| Variant | Pebbles drawn | GPU ms | CPU ms | Worst frame ms | fps |"},
        {"|---|---|---|---|---|---|"},
        {"| * | {(baked);N} | G | N.dd | N.d | N |", 10},
        {""},
        {"## Endless beach: runtime ground tiles (prototype scene)"},
        {""},
        {"Shader precision model: *; 0 s cool-down at 10 fps before each run."},
        {""},
        {"| Run | GPU ms | CPU ms | Frame ms p99 | Worst frame ms | Tile bakes | Bake-frame ms (median / worst) "
         "| fps |"},
        {"|---|---|---|---|---|---|---|---|"},
        {"| T1 (fixed baked patch), gameplay | G | N.dd | N.d | N.d | - | - | N |"},
        {"| * | G | N.dd | N.d | N.d | {-;N} | {-;N.d / N.d} | N |", 15},
        {""},
        {"Done."},
    });
    EXPECT_THAT(log.Complaints(), IsEmpty());

    // The first tap goes to look-up, not to gameplay. The rig's direction is checked besides the
    // status, because the label could change without the camera turning.
    Tap();
    EXPECT_EQ(Status(), "LookDev_T1 / morning / look-up");
    EXPECT_TRUE(Near(Scene::First<LookDevCameraRig>()->Object().ForwardAxis(), Euler(-10, 40, 0) * Forward));
}

TEST_F(BenchRun, TheTideProfileWadesAtEachWaterLineAndLeavesTideLookAndPaceAsTheyWere)
{
    using namespace Beach::BeachFunction;
    // The test keeps a pointer to the same profile that the bench receives, so a cloud cover left
    // changed in it would show at the end.
    const auto look = std::make_shared<LookDev::LookDevProfile>();
    // A look applier and a camera rig are all that these walks need from their scene.
    Scene::Define("Prototype_Endless", [] {
        Scene::Create("Look").Add<LookDev::LookDevProfileApplier>();
        Scene::Create("Camera").Add<LookDevCameraRig>();
    });
    Begin([&](LookDevBenchmark& bench) {
        auto& endless = bench.Object().Add<BeachEndlessBench>();
        endless.tideProfile = endless.wadingProfile = true;
        endless.profile = look;
    });
    const auto reach = [&](std::string_view status) { return WaitUntil([&] { return Status() == status; }, 1000); };
    const auto eye = [] { return Flat(Scene::First<LookDevCameraRig>()->Object().Position()); };

    ASSERT_TRUE(reach("endless / cooling down before mid tide: wading 4 m out, looking out to sea"));
    // The camera still stands where the last walk ended, at 1.1 * 20 = 22 m along the shore. Had
    // the warm-up counted as well, it would be further on.
    EXPECT_NEAR(AlongShore(eye()), 1.1f * 20, 0.1f) << "the walk before it, without its warm-up";
    EXPECT_EQ(Screen::FramePacing().targetFrameRate, 10);

    ASSERT_TRUE(reach("endless / high water, cloudy: wading 4 m out, looking out to sea"));
    EXPECT_EQ(TideLevel, 0.5f);
    // Going 4 m back from the eye towards the land must lead to the water line, to within 5 cm.
    // With the tide raised to 0.5 this holds only if the walk was placed for that tide and not for
    // the level 0.
    EXPECT_NEAR(WaterDistance(Beach::BeachParams::Default(), eye() - Sea * 4.0f), 0, 0.05f);
    EXPECT_EQ(Scene::First<LookDev::LookDevProfileApplier>()->Current()->cloudCover, 0.6f);
    EXPECT_EQ(Screen::FramePacing().targetFrameRate, 60);

    // This cool-down comes after the high-water run, so tide and cloud cover must be back at 0 by
    // now, not just at the end of the whole bench.
    ASSERT_TRUE(reach("endless / cooling down before mid tide, again: gameplay, standing"));
    EXPECT_EQ(TideLevel, 0);
    EXPECT_EQ(look->cloudCover, 0);
    RunToTheEnd();
    EXPECT_EQ(log.Count("[EndlessBench] | "), 18);
}

TEST_F(BenchRun, WhatLacksItsSceneOrAPartOfItIsSkippedWithAWarning)
{
    Scene::Define("No rig", [] { Scene::Create("Look").Add<LookDev::LookDevProfileApplier>(); });
    Scene::Define("No look", [] { Scene::Create("Camera").Add<LookDevCameraRig>(); });
    Begin([](LookDevBenchmark& bench) {
        // The usable shot stands last, which shows that the three skipped before it do not end the
        // run. The first lacks a rig, the second a look, and the third names a scene that is not
        // defined.
        bench.shots = {{"No rig"}, {"No look"}, {"Nowhere"}, {"LookDev_T1", "its own"}};
        bench.Object().Add<BeachPebbleBench>().scene = "LookDev_T1";
        bench.Object().Add<BeachEndlessBench>().endlessScene = "No rig";
    });
    RunToTheEnd();
    Tap();

    EXPECT_EQ(log.Count("[LookDevBench] skipped"), 3);
    EXPECT_EQ(log.Count("[LookDevBench] | LookDev_T1 | its own |"), 1);
    EXPECT_EQ(log.Count("[PebbleBench] skipped the pebbles: LookDev_T1 has no pebble scatter"), 1);
    // 13 skipped and 3 measured make 16, as many as the run rows in the full report above. The
    // runs on T1 do not depend on the endless scene.
    EXPECT_EQ(log.Count("[EndlessBench] skipped"), 13);
    EXPECT_EQ(log.Count("[EndlessBench] | T1"), 3);
}

TEST_F(BenchRun, AMissingModelSetIsMarkedAnEmptyOneLeftOutAndABrokenModelCounted)
{
    // The beach folder exists but holds no model, the examine folder holds one that cannot be
    // read, and there is no jpeg folder at all. These are the three cases that the report has to
    // tell apart.
    ASSERT_TRUE(Files::WriteText(data / "tierbench/beach/notes.txt", ""));
    ASSERT_TRUE(Files::WriteText(data / "tierbench/examine/broken.glb", std::string(2048, 'x')));
    Folders::PretendPackaged(data.Root(), true);
    Begin([](LookDevBenchmark& bench) { bench.Object().Add<LookDevTierBench>(); });
    RunToTheEnd();

    // The examine row must follow the jpeg row directly, which proves that the empty beach set got
    // no row.
    EXPECT_THAT(ReportText(), HasSubstr("|\n| jpeg | missing | | | | | | |\n| examine | 1 | "));
    // The broken model still counts with the 2048 bytes read for it, hence 2 KB, but it adds no
    // texture memory and no format.
    EXPECT_THAT(ReportText(), EndsWith(" | 0.0 | 0.00 |  | 2 KB |\n\nDone.\n"));
    EXPECT_EQ(log.Count("[TierBench] failed to load "), 1);
}

TEST_F(BenchRun, AReportThatCannotBeWrittenIsAnErrorAndATapWithoutShotsDoesNothing)
{
    // A folder at the report's path cannot be opened as a file, so writing the report fails.
    std::filesystem::create_directories(data / "lookdev_bench.md");
    Begin([](LookDevBenchmark&) {});
    RunToTheEnd();
    // Each() alone would also accept an empty log, so Not(IsEmpty()) is what demands the error.
    EXPECT_THAT(log.Complaints(), AllOf(Not(IsEmpty()), Each(HasSubstr("could not write the report"))));

    Tap();
    EXPECT_EQ(Status(), "done - tap to cycle shots");
}

TEST(Samples, TheMedianIsTheUpperMiddleAndAPercentileTheNearestRank)
{
    // Sorted, the values are 1, 2, 3, 4, and of the two in the middle the upper one counts: 3, not
    // their mean of 2.5.
    EXPECT_EQ(Median({4, 1, 3, 2}), 3);
    EXPECT_EQ(Median({}), 0);

    // Filled from 100 down to 1, so that a percentile taken without sorting would give itself
    // away. Once sorted, the value at rank n is n itself, and a share of 0 still gives the first
    // rank.
    std::vector<float> hundred;
    for (int value = 100; value > 0; --value)
        hundred.push_back(static_cast<float>(value));
    for (const auto [q, expected] : {std::pair{0.0f, 1}, {0.5f, 50}, {0.99f, 99}, {1.0f, 100}})
        EXPECT_EQ(Pct(hundred, q), expected) << q;
    EXPECT_EQ(Pct({7}, 0.99f), 7);
    EXPECT_EQ(Pct({}, 0.5f), 0);
}

}  // namespace
}  // namespace Quillmarsh::Testing
