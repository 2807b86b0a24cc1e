/*
 * Checks when a log of taps sends its batches, what it keeps while it cannot send, and what it
 * notes about a tap. A tap is entered in two calls, Begin for the press and Became for its
 * outcome, and then waits among the unsent ones until Flush hands them to the shore. The tests
 * read either that waiting list or the messages that the shore received.
 */
#include "Demo/Controls/TapLog.h"

#include "Demo/Finds/DemoFind.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Support/ShoreTest.h"

namespace Quillmarsh::Testing {
namespace {

using Demo::TapLog;

class TapLogTest : public ShoreTest {
protected:
    void Tap(int times)
    {
        for (int i = 0; i < times; ++i) {
            // The running number goes in as the distance moved, which lets a test tell later which
            // taps were dropped.
            taps.Begin({}, 0, static_cast<float>(i));
            taps.Became("walk", nullptr, {}, {});
        }
    }

    /// Whether a batch left.
    bool Flush(bool now = false)
    {
        taps.Flush(shore.Get(), now);
        return taps.Unsent().empty();
    }

    TapLog taps;
};

TEST_F(TapLogTest, SendsAtTwentyTapsOrAfterAMinuteOrWhenTold)
{
    Connect();
    Tap(1);
    app->Step(59);
    // This makes 19 taps after 59 s, just short of both limits.
    Tap(18);
    EXPECT_FALSE(Flush());
    Tap(1);
    EXPECT_TRUE(Flush());

    Tap(1);
    app->Step(59);
    Tap(1);
    EXPECT_FALSE(Flush());
    app->Step(1.1);
    EXPECT_TRUE(Flush());

    Tap(1);
    EXPECT_TRUE(Flush(true));
    // Nothing is waiting now, so no message may leave: the sizes below list three batches and no
    // empty one.
    Flush(true);

    std::vector<std::size_t> sizes;
    for (const auto& message : Sent("taps")) {
        const auto batch = ReadRecordStrictly<TapLog::Batch>(message.text);
        ASSERT_TRUE(batch);
        EXPECT_EQ(batch->screen, "320x180@160 safe (x:0.00, y:0.00, width:320.00, height:180.00) drag>14px");
        sizes.push_back(batch->taps.size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 2, 1}));
}

TEST_F(TapLogTest, OfflineItHoldsTheLatestTaps)
{
    // One more than the log holds. The tap numbered 0 is dropped, so the oldest left has a move of
    // 1.
    Tap(201);
    EXPECT_FALSE(Flush(true));
    ASSERT_EQ(taps.Unsent().size(), 200u);
    EXPECT_EQ(taps.Unsent().front().move, 1);
}

TEST_F(TapLogTest, AScreenOfNoSizeCountsAsOnePixelWide)
{
    Screen::Report({0, 0}, 160);  // as a window may say while it is being minimised
    const TapLog::Tap& tap = taps.Begin({5, 3}, 0, 0);
    EXPECT_EQ(Vec2(tap.x, tap.y), Vec2(5, 3));
}

TEST_F(TapLogTest, NotesTheNearestFindThatIsOnTheScreen)
{
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    camera.fieldOfView = 90;  // A metre is 9 pixels at 10 m.
    // The press at x 310 is 150 pixels from "farther" and 60 from "nearest", which lies at 160 +
    // 90 = 250. The third would be at 322, beyond the width of 320. The one behind would be
    // mirrored to 313, only 3 pixels off, and would win if its depth were ignored.
    const std::pair<const char*, Vec3> finds[] = {
        {"farther", {0, 0, 10}}, {"nearest", {10, 0, 10}}, {"off the edge", {18, 0, 10}}, {"behind", {-17, 0, -10}}};
    for (const auto& [asset, position] : finds) {
        SceneObject& object = Scene::Create(asset);
        object.SetPosition(position);
        object.Add<Demo::DemoFind>().asset = asset;
    }

    app->Step(12.04 - Time::Unscaled());
    for (const char* outcome : {"walk", "pick_up"}) {
        taps.Begin({310, 90}, 0.25f, 2.5f);
        taps.Became(outcome, &camera, {310, 90}, {0, 50, 0});
    }
    // No Begin came before this, so it must add no entry.
    taps.Became("without a press", nullptr, {}, {});

    EXPECT_EQ(JsonText(ToJson(taps.Unsent())), R"([{"t":12.0,"out":"walk","dur":250,"move":2,"x":0.969,"y":0.5,)"
                                               R"("near":60,"nearM":14.1,"nearType":"nearest","ui":""},)"
                                               R"({"t":12.0,"out":"pick_up","dur":250,"move":2,"x":0.969,"y":0.5,)"
                                               R"("near":-1,"nearM":0.0,"nearType":"","ui":""}])");
}

}  // namespace
}  // namespace Quillmarsh::Testing
