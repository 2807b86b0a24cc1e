/*
 * Feeds raw mouse, wheel and finger events to Input and checks the pointer state that game code
 * sees after each Step. Events wait in a queue, and a frame takes only as many as it can show
 * without hiding a press or a release.
 */
#include "Engine/Platform/Input.h"

#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace InputEvents;
using Pointer = EngineTest;

TEST_F(Pointer, ATapWithinOneSlowFrameIsStillAPressAndThenARelease)
{
    // All four events arrive before a single frame has run.
    Input::Feed(Mouse{Phase::Down, {10, 20}});
    Input::Feed(Mouse{Phase::Up, {11, 20}});
    Input::Feed(Mouse{Phase::Move, {200, 100}});
    Input::Feed(Wheel{-1});

    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    // The move to (200, 100) came after the release and must wait, or the release would seem to
    // happen there.
    EXPECT_TRUE(Near(Input::PointerPosition(), {11, 20}));
    Step();
    EXPECT_FALSE(Input::PointerReleased());
    // One notch of the wheel counts as 120.
    EXPECT_EQ(Input::Scroll(), -120);
}

TEST_F(Pointer, FollowsTheFirstFingerAlone)
{
    Input::Feed(Finger{Phase::Down, {10, 10}, 7});
    Input::Feed(Finger{Phase::Down, {50, 50}, 8});
    Input::Feed(Finger{Phase::Move, {60, 60}, 8});
    Step(2);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Near(Input::Touches()[1].position, {60, 60}));
    EXPECT_TRUE(Near(Input::PointerPosition(), {10, 10}));

    // Finger 8 stays down, yet the pointer does not pass to it: it is released with the finger it
    // followed.
    Input::Feed(Finger{Phase::Up, {10, 10}, 7});
    Input::Feed(Finger{Phase::Move, {70, 70}, 8});
    Step(2);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::Touches().size(), 1u);
}

}  // namespace
}  // namespace Quillmarsh::Testing
