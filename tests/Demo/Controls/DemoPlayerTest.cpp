/*
 * Feeds finger and wheel events to a walker on the beach and checks what each gesture is taken
 * for, where the walker ends up and what is saved. Finger gives an event a frame of its own, and
 * Press builds a whole gesture from such events and reads its outcome back from the walker's log
 * of taps. TapOn first projects a world point through the walker's camera, so its result depends
 * on where the walker stands and looks. The tide level is shared by whatever runs in the process,
 * so a test that changes it has to put it back.
 */
#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Demo/Walker/PlayerStart.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Preferences.h"
#include "Support/WalkTest.h"

namespace Quillmarsh::Demo {
namespace {

using InputEvents::Phase;

// The middle of a width of 800 pixels: the pinch test below calls a drag of 400 pixels half the
// screen.
constexpr Vec2 Middle{400, 200};

class PlayerTest : public Testing::WalkTest {
protected:
    void Finger(Phase phase, Vec2 position, int id = 1)
    {
        Input::Feed(InputEvents::Finger{phase, position, id});
        Step();
    }

    /// Gives the outcome that was logged, if any.
    std::string Press(Vec2 from, float seconds = 0.05f, Vec2 moved = Vec2(0))
    {
        // Earlier outcomes stay in the log, so its last entry belongs to this press only if the
        // log has grown. A gesture that logs nothing gives an empty string.
        const std::size_t logged = walker->Taps().Unsent().size();
        Finger(Phase::Down, from);
        Finger(Phase::Move, from + moved);
        // The finger rests at the end of its movement, so that the release follows a pause and not
        // the movement itself.
        Wait(seconds);
        Finger(Phase::Up, from + moved);
        return walker->Taps().Unsent().size() > logged ? walker->Taps().Unsent().back().out : "";
    }

    std::string TapOn(Vec3 point) { return Press(walker->Camera()->WorldToScreen(point)); }
    // Measured along the ground, so a difference in height between the feet and the point does not
    // count.
    float DistanceTo(Vec3 point) const { return distance(Flat(walker->Feet()), Flat(point)); }

    /// One on dry sand.
    DemoFind& AFind()
    {
        // The highest resting place stands for dry sand. The list must not be empty, since
        // std::ranges::max needs at least one element.
        LoadFinds();
        return *std::ranges::max(Finds(), {}, [](const DemoFind* find) { return find->restPos.y; });
    }
};

TEST_F(PlayerTest, APressIsToldByHowLongAndHowFarItGoes)
{
    // Moves of 13 and 14.5 pixels lie on either side of the line between a tap and a drag. Without
    // movement, 0.45 s is already too long for a tap and 0.65 s is a long press. The last two move
    // so far that nothing is logged at all.
    const std::tuple<float, float, std::string> cases[] = {
        {0.1f, 13, "walk"},    {0.45f, 0, "too_long"}, {0.65f, 0, "long_press"},
        {0.3f, 14.5f, "drag"}, {0.3f, 300, ""},        {0.7f, 60, ""},
    };
    for (const auto& [seconds, pixels, outcome] : cases) {
        StandAt(-75, 6);
        EXPECT_EQ(Press(Middle, seconds, {pixels, 0}), outcome) << seconds << " s, " << pixels << " pixels";
        EXPECT_EQ(walker->Walking(), outcome == "walk");
    }
    walker->Face(20, 0);
    // The camera has to take up the level view before a press is judged by it.
    Step();
    EXPECT_EQ(Press({400, 350}), "nothing");
}

TEST_F(PlayerTest, NothingMovesOrIsSavedBeforeTheWalkBegins)
{
    // Each input that has an effect during a walk is tried: a tap, a drag, the wheel and a pause.
    // Only the tap leaves a trace, as an outcome in the log.
    WalkBegun::SetStarted(false);
    EXPECT_EQ(Press(Middle), "not_started");
    Press(Middle, 0.1f, {200, 0});
    Input::Feed(InputEvents::Wheel{5});
    Wait(1);
    app->Pause();
    EXPECT_FALSE(walker->Walking());
    EXPECT_EQ(walker->Yaw(), 20);
    EXPECT_EQ(walker->Camera()->fieldOfView, 60);
    EXPECT_FALSE(Preferences::Has("qm.pos"));
}

TEST_F(PlayerTest, ATapOnAFarFindWalksUpToItAndPicksItUp)
{
    const DemoFind& find = AFind();
    StandBefore(find.restPos, 6);
    EXPECT_EQ(TapOn(find.TapCentre()), "walk_to_find");
    // The same point, tapped during the walk, ends the walk instead of starting it again.
    EXPECT_EQ(TapOn(find.TapCentre()), "stop_walk_on_find");
    EXPECT_FALSE(walker->Walking());

    Wait(0.5f);
    EXPECT_EQ(TapOn(find.TapCentre()), "walk_to_find");
    ASSERT_TRUE(WaitUntil([&] { return finds->Busy(); }));
    EXPECT_NEAR(DistanceTo(find.restPos), 1.2f, 0.06f);
    EXPECT_EQ(Press(Middle), "busy");
    Wait(0.5f);
    EXPECT_EQ(Press(Middle), "put_back");
    ASSERT_TRUE(WaitUntilIdle());

    // From 3.4 m the find is taken at once, while from 6 m the same tap had to start a walk, so
    // the reach ends somewhere between.
    StandBefore(find.restPos, 3.4f);
    EXPECT_EQ(TapOn(find.TapCentre()), "pick_up");
    EXPECT_TRUE(finds->IsHeld(&find));
}

TEST_F(PlayerTest, ATapBesideAFindStrollsUpToItAndLeavesItLying)
{
    const Vec3 find = AFind().restPos;
    StandBefore(find, 5);
    // Half a metre to the side misses the find but still counts as near it: the walk ends 1 m from
    // the find, not at the tapped point, which is only 0.5 m from it.
    EXPECT_EQ(TapOn(find + Right * 0.5f), "walk");
    Wait(0.45f);
    EXPECT_FLOAT_EQ(walker->Speed(), 1.1f);
    ASSERT_TRUE(WaitUntil([&] { return !walker->Walking(); }));
    EXPECT_NEAR(DistanceTo(find), 1, 0.06f);
    EXPECT_FALSE(finds->Busy());
}

TEST_F(PlayerTest, AFlickTurnsTheViewAndGlidesOn)
{
    Finger(Phase::Down, Middle);
    Finger(Phase::Move, Middle + Vec2(20, 400));
    // A drag of 400 pixels turns the unzoomed view by 55 degrees, so 20 pixels turn it by 2.75,
    // from 20 to 22.75. The 400 pixels upwards would tilt it much further than -12, where the
    // pitch is stopped.
    EXPECT_NEAR(walker->Yaw(), 22.75f, 0.001f);
    EXPECT_EQ(walker->Pitch(), -12);
    Finger(Phase::Up, Middle + Vec2(20, 400));
    Wait(2);
    EXPECT_NEAR(walker->Yaw(), 22.75f + 9.15f, 0.05f);
}

TEST_F(PlayerTest, AFlickWithinOneFrameIsNoTap)
{
    StandAt(-75, 6);
    const float yaw = walker->Yaw();
    Finger(Phase::Down, Middle);
    // Fed without a step, so that the move and the release arrive in one frame. The 200 pixels
    // must still turn the view by 27.5 degrees.
    Input::Feed(InputEvents::Finger{Phase::Move, Middle + Vec2(200, 0), 1});
    Finger(Phase::Up, Middle + Vec2(200, 0));
    EXPECT_FALSE(walker->Walking());
    EXPECT_GT(walker->Yaw(), yaw + 27);
}

TEST_F(PlayerTest, APinchZoomsTheViewAndItsFingersNeverTap)
{
    Finger(Phase::Down, {350, 200}, 1);
    Finger(Phase::Down, {450, 200}, 2);
    // The fingers go from 100 to 200 pixels apart, which halves the field of view from 60 to 30
    // degrees.
    Finger(Phase::Move, {550, 200}, 2);
    Finger(Phase::Up, {350, 200}, 1);
    // The first finger comes down again while the second still rests, and even this quick touch
    // must not count as a tap.
    Finger(Phase::Down, {350, 200}, 1);
    Finger(Phase::Up, {350, 200}, 1);
    Finger(Phase::Up, {550, 200}, 2);
    Wait(1.5f);
    EXPECT_TRUE(walker->Taps().Unsent().empty());
    EXPECT_NEAR(walker->Camera()->fieldOfView, 30, 0.01f);

    Press({200, 200}, 0.1f, {400, 0});
    EXPECT_NEAR(walker->Yaw(), 20 + 27.5f, 0.01f) << "half the screen, at half the rate";
}

TEST_F(PlayerTest, TheSeaStopsTheWalkerButARisingTideIsNoTrap)
{
    // Sends the walker 15 m in a direction and gives the distance really covered, which is 0 if
    // the way is barred at once.
    const auto head = [this](Vec2 direction) {
        const Vec3 from = walker->Feet();
        walker->WalkTo(from + AtHeight(direction, 0) * 15.0f);
        EXPECT_TRUE(WaitUntilIdle());
        return DistanceTo(from);
    };
    StandAt(-75, 0);
    head(Beach::BeachFunction::Sea);
    EXPECT_NEAR(walker->Feet().y, -0.45f, 0.01f);

    // The walker stands where the ground is at -0.45 m, so the water there is now 0.75 m deep.
    // Going further out is refused, but the way back stays open for the full 15 m.
    Beach::BeachFunction::TideLevel = 0.3f;
    EXPECT_EQ(head(Beach::BeachFunction::Sea), 0);
    EXPECT_NEAR(head(-Beach::BeachFunction::Sea), 15, 0.1f);

    // Caught by the tide 3 m before a headland's foot, the walker may go up the beach only as far as the rock.
    const Beach::BeachParams& beach = walker->ground->tiles->beach;
    const Beach::BeachFunction::HeadlandSite site = Beach::BeachFunction::Headland(beach, 1);
    ASSERT_TRUE(site.exists);
    const auto rock = Beach::EndlessHeadlands::MakeHead(beach, 1, site.c, site.reach, site.halfLen);
    const Vec2 before = Beach::EndlessHeadlands::BehindFoot(beach, rock, site.c, -3);
    walker->Place(AtHeight(before, 0));
    Beach::BeachFunction::TideLevel = Beach::BeachFunction::Height(beach, before) + 1.5f;  // deep all the way
    EXPECT_NEAR(head(-Beach::BeachFunction::Sea), 2.4f, 0.2f) << "to the rock's margin";
    EXPECT_FALSE(Beach::EndlessHeadlands::InRock(beach, Flat(walker->Feet()), 0));
    // The level is global and would otherwise reach the tests that run after this one.
    Beach::BeachFunction::TideLevel = 0;
}

TEST_F(PlayerTest, ThePositionIsSavedAtMostEveryTenSecondsAndOnPausing)
{
    const auto sinceSaved = [this] { return DistanceTo(PlayerStart::TryLoad().value().feet); };
    Step();
    walker->WalkTo(walker->Feet() + Forward * 5.0f);
    Wait(9);
    // The save read back is still that of the start, 5 m behind. By 10.5 s a newer one must have
    // replaced it.
    EXPECT_GT(sinceSaved(), 4.9f);
    Wait(1.5f);
    EXPECT_LT(sinceSaved(), 0.001f);

    // Less than a metre of walking is not saved even after 15 s, and only the pause writes it.
    walker->WalkTo(walker->Feet() + Forward * 0.9f);
    Wait(15);
    EXPECT_GT(sinceSaved(), 0.8f);
    app->Pause();
    EXPECT_LT(sinceSaved(), 0.001f);
}

}  // namespace
}  // namespace Quillmarsh::Demo
