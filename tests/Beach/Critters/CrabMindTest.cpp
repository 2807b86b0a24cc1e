/*
 * Steps a single crab's mind against a walker at chosen distances and checks its state, place and
 * heading. The fixture brings the crab out of its burrow at the origin and sets it 1 m north; its
 * helper then holds a walker due east for a time. State carries over from one such call to the
 * next, so the order of calls within a test tells the story. A last test compares how an
 * intruder's speed is tracked for crabs and for gulls.
 */
#include "Beach/Critters/Crabs/CrabMind.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Beach {
namespace {

using State = CrabMind::State;

constexpr float Dt = 1 / 60.0f;

/// A crab that is out and stands 1 m north of its burrow, with the walker to the east.
class CrabMindTest : public testing::Test {
protected:
    CrabMindTest()
    {
        crab.Decide(habits, 1, false);
        crab.pos = {0, 1};
    }

    void Stand(float metresAway, float seconds)
    {
        // The distance is measured from where the crab is at the start of the call; the walker
        // does not follow if it runs. Building a new intruder also clears the speed left from
        // earlier steps.
        walker = {.at = crab.pos + Vec2(metresAway, 0)};
        for (float t = 0; t < seconds; t += Dt)
            crab.Step(habits, walker, 1, Dt);
    }

    CrabHabits habits;
    CrabMind crab{Vec3(0), 1};
    Intruder walker;
};

TEST_F(CrabMindTest, FreezesSideOnAndRelaxesOnlyWhenTheWalkerIsWellAway)
{
    Stand(4, 10);
    EXPECT_EQ(crab.state, State::Alert);
    EXPECT_EQ(crab.pos, Vec2(0, 1));
    // East is a yaw of 90 degrees, so a crab at 180 has the walker at its side.
    EXPECT_NEAR(DeltaAngle(crab.yaw, 180), 0, 0.01f);
    Stand(7.7f, 10);
    EXPECT_EQ(crab.state, State::Alert);
    // One frame is enough once the limit is crossed. It lies between 7.7 m, where 10 s do not calm
    // the crab, and 7.9 m.
    Stand(7.9f, Dt);
    EXPECT_EQ(crab.state, State::Out);
}

TEST_F(CrabMindTest, BoltsSidewaysFromAWalkerWhoComesAtItThenDivesAndStaysDown)
{
    Stand(5.9f, 0.1f);
    while (crab.state == State::Alert) {
        walker.MoveTo(walker.at - Vec2(1.1f * Dt, 0), Dt);
        crab.Step(habits, walker, 1, Dt);
    }
    ASSERT_EQ(crab.state, State::Flee);
    // The crab still stands at x = 0, so the walker's x is his distance at the moment it bolts.
    EXPECT_NEAR(walker.at.x, 5.1f, 0.03f);

    Stand(5, 0.45f);
    ASSERT_EQ(crab.state, State::Diving);
    EXPECT_LT(length(crab.pos), 0.05f);
    // The burrow lies south of the crab, at a yaw of 180. Facing 90 degrees to either side of that
    // means it ran the metre home sideways.
    EXPECT_NEAR(std::abs(DeltaAngle(crab.yaw, 180)), 90, 0.1f);

    Stand(9.5f, 120);
    EXPECT_EQ(crab.state, State::Hidden);
    Stand(20, 4.1f);
    EXPECT_EQ(crab.state, State::Out);
}

TEST_F(CrabMindTest, PottersNearItsBurrowAndWalksTheWayItsClipDoes)
{
    walker = {.at = {50, 0}};
    int sidesteps = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        const CrabMind before = crab;
        crab.Step(habits, walker, 1, Dt);
        ASSERT_LE(length(crab.pos), habits.wander + 1e-3f);
        // Frames in which the crab stands, or turns by more than 0.1 degrees, say nothing about
        // the direction of a sidestep.
        if (crab.pos == before.pos || std::abs(crab.yaw - before.yaw) > 0.1f) continue;
        EXPECT_NEAR(DeltaAngle(crab.yaw, YawOf(crab.pos - before.pos)), crab.anim == "WalkLeft" ? -90 : 90, 1);
        ++sidesteps;
    }
    // Makes sure that the check above was reached often and not skipped throughout.
    EXPECT_GT(sidesteps, 1000);
}

TEST(Intruder, CrabsTakeTheWalkerAsStillInAFrameWithoutTimeWhereGullsKeepHisSpeed)
{
    const Intruder crabs = CrabMind::Watching();
    const Intruder gulls;
    // This is 1 - exp(-0.0833) = 0.08, so the smoothed speed rises from 0.6 to 0.6 + 0.08 * 0.5 =
    // 0.64 m/s.
    const float smoothing = 1 - std::exp(-5 * Dt);  // of a frame at 1.1 m/s, from a smoothed 0.6 m/s
    const std::tuple<Intruder, float, float> cases[] = {
        // who watches, the frame's seconds, the smoothed speed after it
        {crabs, Dt, 0.6f + smoothing * (1.1f - 0.6f)},
        {gulls, Dt, 0.6f + smoothing * (1.1f - 0.6f)},
        {crabs, 0, 0},
        {crabs, -Dt, 0},
        {gulls, 0, 0.6f},
        {gulls, -Dt, 0.6f},
    };
    // Takes a copy of each row, since the walker is changed while the table is constant.
    for (auto [walker, dt, speed] : cases) {
        walker.speed = 0.6f;
        walker.MoveTo({1.1f * dt, 0}, dt);
        EXPECT_NEAR(walker.speed, speed, 1e-6f) << dt;
        EXPECT_NEAR(walker.velocity.x, dt > 0 ? 1.1f : 0, 1e-5f) << dt;
    }
}

}  // namespace
}  // namespace Quillmarsh::Beach
