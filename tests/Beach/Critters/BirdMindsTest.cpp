/*
 * Steps the minds of gulls and sanderlings and the flight of a single bird at 60 frames a second,
 * without models or a scene. Gull groups are made for a cell of the shore and an hour, and a
 * shared walk sends an intruder through them while watching for jumps. The sanderling tests place
 * a walker on the waterline and follow the flock's centre along the shore. In each case the walker
 * is put in place before the birds are stepped, so they react to where he is in that frame.
 */
#include "Beach/Critters/Birds/Flight.h"
#include "Beach/Critters/Birds/GullGroup.h"
#include "Beach/Critters/Birds/SanderlingFlock.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr float Dt = 1 / 60.0f;
constexpr BeachParams TheBeach = BeachParams::Default();
// The tests need a group in whichever cell they make, so the chance is set far above 1.
constexpr GullHabits EveryCell{.groupChance = 10};

/// Walks from `from` to the group's centre and `onwards` times as far again, and sees that no bird ever jumps.
/// Gives the most that were in the air at once.
int WalkThrough(GullGroup& group, Vec2 from, float onwards, float seconds, bool roost)
{
    // From 15 m away, `onwards` = 0 ends the walk at the centre after 15 / 1.1 = 13.6 s, 1 ends it
    // 15 m beyond after 27.3 s, and 2 ends it 30 m beyond after 40.9 s. The walker then stands
    // there for the rest of `seconds`.
    const Vec2 to = Flat(group.centre) + (Flat(group.centre) - from) * onwards;
    Intruder walker{.at = from};
    int mostFlying = 0;
    for (float time = 0; time < seconds; time += Dt) {
        // A copy, because the step changes the gulls in place.
        const std::vector<GullMind> before = group.gulls;
        walker.MoveTo(MoveTowards(walker.at, to, 1.1f * Dt), Dt);
        group.Step({EveryCell, TheBeach, walker, roost, time, Dt});
        mostFlying = std::max<int>(mostFlying, std::ranges::count_if(group.gulls, &GullMind::Flying));
        // The first step is left out, as the stances before it have not come from a step.
        for (std::size_t i = 0; time > 0 && i < before.size(); ++i) {
            const BirdStance& was = before[i].Stance();
            const BirdStance& is = group.gulls[i].Stance();
            // In a frame of 1/60 s, 0.15 m amounts to 9 m/s. A bird that exceeds this, or turns by
            // 10 degrees or more, has jumped; the walk ends at the first such bird, so one fault
            // does not fill the log.
            if (distance(was.pos, is.pos) < 0.15f && std::abs(DeltaAngle(was.yaw, is.yaw)) < 10) continue;
            ADD_FAILURE() << "gull " << i << " jumps after " << time << " s";
            return mostFlying;
        }
    }
    return mostFlying;
}

TEST(GullGroup, EveryFlushedGullLandsAgainOnTheSand)
{
    for (int cell = 0; cell < 8; ++cell) {
        GullGroup group = GullGroup::Make(TheBeach, EveryCell, cell, GullActivity::ByHour(12));
        ASSERT_GE(group.gulls.size(), 3u);
        // The walk past the group takes 40.9 s, which leaves 29 s of the 70 for the birds to come
        // down.
        EXPECT_GE(WalkThrough(group, Flat(group.centre) - Along * 15.0f, 2, 70, false), 3) << cell;
        for (const GullMind& gull : group.gulls) {
            EXPECT_FALSE(gull.Flying()) << cell;
            // Exact equality holds only if the landed gull takes its height from the same ground
            // function at its own spot.
            EXPECT_EQ(gull.pos.y, Height(TheBeach, Flat(gull.pos)));
        }
    }
}

TEST(GullGroup, EachGullsHomeLiesOnTheGroundUnderItNotAtTheGroupsHeight)
{
    int homesOffTheCentresHeight = 0;
    for (const float hour : {12.0f, 19.0f, 22.0f}) {
        for (int cell = -8; cell < 8; ++cell) {
            const GullGroup group = GullGroup::Make(TheBeach, EveryCell, cell, GullActivity::ByHour(hour));
            for (const GullMind& gull : group.gulls) {
                EXPECT_EQ(gull.home.y, Height(TheBeach, Flat(gull.home))) << hour << " h, cell " << cell;
                // Counts homes more than 1 cm above or below the centre. Without enough of them, a
                // home wrongly set at the centre's height could pass the check above.
                homesOffTheCentresHeight += std::abs(gull.home.y - group.centre.y) > 0.01f;
            }
        }
    }
    EXPECT_GT(homesOffTheCentresHeight, 20) << "the beach slopes under a group";
}

TEST(GullGroup, KeepsCirclingWhileTheWalkerStays)
{
    GullGroup group = GullGroup::Make(TheBeach, EveryCell, 1, GullActivity::ByHour(12));
    WalkThrough(group, Flat(group.centre) - Along * 15.0f, 0, 70, false);
    for (const GullMind& gull : group.gulls) {
        EXPECT_EQ(gull.state, GullMind::State::Fly);
        // The walker has stood at the centre since 13.6 s, and the gulls must still be between 6.9
        // and 15.1 m above it.
        EXPECT_NEAR(gull.pos.y - group.centre.y, 11, 4.1f);
    }
}

TEST(GullGroup, RoostingGullsShuffleAwayAndNeverFly)
{
    const GullActivity night = GullActivity::ByHour(22);
    GullGroup group = GullGroup::Make(TheBeach, EveryCell, 1, night);
    EXPECT_EQ(WalkThrough(group, Flat(group.centre) - Along * 15.0f, 1, 40, night.roost), 0);
    for (const GullMind& gull : group.gulls)
        EXPECT_GT(distance(gull.pos, gull.home), 1);
}

TEST(GullGroup, SwimsWhenTheTideRisesOverItsSpot)
{
    GullGroup group = GullGroup::Make(TheBeach, EveryCell, 2, {});
    ASSERT_FALSE(group.gulls.empty());
    const float flood = group.centre.y + 0.8f;
    // The tide level is shared by the whole program, so it is put back right after the one step
    // that needs the flood, before the results are checked.
    const float before = std::exchange(TideLevel, flood);
    // The offset adds 30 m on both axes, which puts the walker about 42 m off, so that it is the
    // water the gulls respond to.
    group.Step({EveryCell, TheBeach, {.at = Flat(group.centre) + 30.0f}, false, 0, Dt});
    TideLevel = before;
    for (const GullMind& gull : group.gulls)
        EXPECT_NEAR(gull.Stance().pos.y, flood - 0.15f, 0.05f);
}

TEST(SanderlingFlock, FliesOnAlongTheShoreAwayFromTheWalker)
{
    const SanderlingHabits habits{.flockChance = 1};
    for (const float side : {-1.0f, 1.0f}) {
        SanderlingFlock flock(TheBeach, habits, 2, 1);
        const float start = flock.Centre();
        // The walker stands 4 m from the flock on the side opposite to `side`, so the flight
        // should lead towards `side`, by 20 to 35 m, and be over within the 6 s.
        const Vec2 walker = WaterlinePoint(TheBeach, start - 4 * side, true);
        float highest = 0;
        for (float time = 0; time < 6; time += Dt) {
            flock.Step({habits, TheBeach, {.time = time}, walker, time, Dt});
            highest = std::max(highest, flock.birds[0].stance.pos.y - flock.birds[0].stance.groundY);
        }
        EXPECT_NEAR((flock.Centre() - start) * side, 27.5f, 7.5f);
        EXPECT_NEAR(highest, 0.96f, 0.17f);
        for (const SanderlingFlock::Bird& bird : flock.birds) {
            EXPECT_TRUE(bird.stance.grounded);
            EXPECT_NEAR(AlongShore(Flat(bird.stance.pos)), flock.Centre(), 4.6f);
        }
    }
}

TEST(SanderlingFlock, DrivenAlongTheShoreItFliesOnAheadOfTheWalkerEveryTime)
{
    const SanderlingHabits habits{.flockChance = 1};
    SanderlingFlock flock(TheBeach, habits, 2, 1);
    const float start = flock.Centre();
    int flights = 0;
    float s = start - 10;
    for (float time = 0; s < start + 150; time += Dt, s += 1.1f * Dt) {
        const bool wasFlying = flock.Flying();
        flock.Step({habits, TheBeach, {.time = time}, WaterlinePoint(TheBeach, s, true), time, Dt});
        // Counts take-offs, not frames in the air: a flight is added when the flock flies after
        // the step but did not before it.
        flights += flock.Flying() && !wasFlying;
    }
    EXPECT_GE(flights, 5);
    EXPECT_GT(flock.Centre(), s) << "never turned back past the walker";
}

TEST(SanderlingFlock, ItsBirdsSetOffFromWhereTheFlockStoodAsTheFrameBegan)
{
    const SanderlingHabits habits{.flockChance = 1};
    SanderlingFlock calm(TheBeach, habits, 2, 1);
    // A copy shares the whole state, so any difference between the two flocks comes from where
    // their walkers stand, 60 m and 1 m away.
    SanderlingFlock flushed = calm;
    const Vec2 far = WaterlinePoint(TheBeach, calm.Centre() - 60, true);
    const Vec2 near = WaterlinePoint(TheBeach, calm.Centre() - 1, true);

    for (const int frame : {1, 2}) {
        const float time = frame * Dt;
        calm.Step({habits, TheBeach, {.time = time}, far, time, Dt});
        flushed.Step({habits, TheBeach, {.time = time}, near, time, Dt});
        ASSERT_TRUE(flushed.Flying());
        const auto where = [](const SanderlingFlock::Bird& bird) { return bird.stance.pos; };
        const bool same = std::ranges::equal(calm.birds, flushed.birds, {}, where, where);
        // The flushed flock already counts as flying in frame 1, yet its birds must still be where
        // the calm ones are. They part in frame 2; parting sooner would show as a jump at
        // take-off.
        EXPECT_EQ(same, frame == 1) << "frame " << frame;
    }
}

TEST(Flight, WheelsAboutItsGoalBankingIntoTurnsAndFlappingToClimb)
{
    const Vec3 goal{60, 20, -40};
    Flight flight(0, 7);
    Vec3 at{0, 10, 0};
    Vec2 flown{0};    // seconds soaring and flapping
    Vec2 climbed{0};  // metres in each
    for (float time = 0; time < 120; time += Dt) {
        const Quat before = flight.Attitude();
        const Vec3 next = flight.Step(at, goal, Dt);
        // At 60 frames a second this limits the change of attitude to 90 degrees a second.
        ASSERT_LT(AngleBetween(before, flight.Attitude()), 1.5f);
        const float turn = DeltaAngle(EulerAngles(before).y, EulerAngles(flight.Attitude()).y);
        // A growing yaw is a turn to the right, in which the right wing must point down, so the
        // product is negative for turns either way. Turns of up to 0.1 degrees in a frame are
        // skipped, as the bank may still be changing sides.
        if (std::abs(turn) > 0.1f) ASSERT_LT(turn * (flight.Attitude() * Right).y, 0) << "the inner wing dips";
        if (time > 20) ASSERT_LT(distance(next, goal), 30);
        flown[flight.Flapping()] += Dt;
        // `Flapping` picks the component, 0 for soaring and 1 for flapping. The exchange gives the
        // old position for the difference and moves the bird on to `next`.
        climbed[flight.Flapping()] += next.y - std::exchange(at, next).y;
    }
    EXPECT_GT(std::min(flown.x, flown.y), 30);
    EXPECT_LT(climbed.x, 0);
    EXPECT_GT(climbed.y, 10);
}

}  // namespace
}  // namespace Quillmarsh::Beach
