/*
 * Checks the small animals and the traces on the sand against the beach function they are placed
 * by. Hoppers are stepped frame by frame around moving feet, while a swash critter is asked where
 * it is at a given time and keeps nothing between calls. Casts, sign layouts and trails are tested
 * as plain shapes and positions, measured from the ground and from the shore.
 */
#include "Beach/Critters/Shore/Habitat.h"
#include "Beach/Critters/Signs/SignLayout.h"
#include "Beach/Critters/Signs/SignMeshes.h"
#include "Beach/Critters/Small/HopperSwarm.h"
#include "Beach/Critters/Small/SwashCritter.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr float Dt = 1 / 60.0f;
constexpr BeachParams TheBeach = BeachParams::Default();

TEST(HopperSwarm, SpringsUpByPaceAndPlace)
{
    struct Case {
        float up;
        float metresPerFrame;
        int most;
        float perSecond;
    };
    const Case cases[] = {
        {4, 0, 48, 0.7f},         {4, 1.1f * Dt, 48, 14.7f}, {1.6f, 1.1f * Dt, 48, 7.35f}, {1.1f, 1.1f * Dt, 48, 0},
        {6.5f, 1.1f * Dt, 48, 0}, {4, 2.1f, 48, 0},          {4, 1.1f * Dt, 1, 1.9f},
    };
    for (const Case& c : cases) {
        HopperSwarm swarm;
        int sprung = 0;
        for (int frame = 0; frame < 1800; ++frame) {
            const std::vector<Hopper> before(swarm.Hoppers().begin(), swarm.Hoppers().end());
            // The feet keep `up` metres above the still waterline and move along the shore by
            // `metresPerFrame`.
            const Vec2 feet = UpTheBeach(TheBeach, frame * c.metresPerFrame, ShoreLine::StillWater, c.up);
            swarm.Step({.maxHoppers = c.most}, TheBeach, feet, 1, Dt);
            for (std::size_t i = 0; i < swarm.Hoppers().size(); ++i)
                sprung += swarm.Hoppers()[i].On() && (i >= before.size() || !before[i].On());
        }
        // The 1800 frames are 30 s. The tolerance is 12% of the expected rate, so where 0 is
        // expected not one hopper may spring up.
        EXPECT_NEAR(sprung / 30.0f, c.perSecond, 0.12f * c.perSecond) << c.up << " m up at " << c.metresPerFrame;
    }
}

TEST(SwashCritter, PopsOutUnderWaterMovesWithoutAJumpRestsOnTheSandAndIsGoneBeforeTheNextWave)
{
    constexpr float Length = 0.03f;
    // Body lengths from the sand to its middle as it lies where the water left it, and once it is upright.
    const std::tuple<SwashCritter::Kind, float, float> kinds[] = {
        {SwashCritter::Kind::Coquina, 0.20f, 0.20f + 0.11f},
        {SwashCritter::Kind::Crab, 0.12f, 0.12f + 0.18f},
    };
    for (const auto& [kind, lying, upright] : kinds) {
        // At half the reach, water stands on it from 0.79 s to 5.85 s of each 9.
        const SwashCritter critter{.kind = kind, .home = Vec2(0), .dist = 0.8f, .seed = 77};
        std::optional<SwashCritter::Showing> last;
        int outings = 0;
        float highest = 0;
        // Frame 47 is at 0.783 s, just before the water arrives at 0.79 s, so the run does not
        // begin in the middle of an outing. It goes on until 100 waves have passed.
        for (int frame = 47; frame < 100 * 9 * 60; ++frame) {
            const float second = Repeat(frame * Dt, 9);
            const auto now = critter.At({.time = frame * Dt}, 0.6f, Length);
            if (now && last) {
                ASSERT_LT(distance(AtHeight(now->over, now->lift), AtHeight(last->over, last->lift)), 0.006f);
            } else if (now) {
                // An outing has to begin 0.86 to 1.42 s into the wave, while water stands on the
                // spot. One that lasted into the next wave and began again would fail here too.
                ASSERT_NEAR(second, 0.79f + 0.35f, 0.28f);
                ++outings;
            } else if (last) {
                // The critter may disappear only with its middle more than 1.5 cm under the sand.
                ASSERT_LT(last->lift, -0.5f * Length) << "it must not vanish above ground";
            }
            // Right after the water has gone at 5.85 s it still lies as it was left, with its
            // middle 6 mm above the sand for the coquina and 3.6 mm for the crab.
            if (now && second > 5.87f && second < 5.95f) ASSERT_NEAR(now->lift, lying * Length, 1e-6f) << second;
            if (now && second > 5.87f) highest = std::max(highest, now->lift);
            last = now;
        }
        EXPECT_NEAR(outings, 60, 12);
        // Later it sets itself upright, which lifts the middle to 0.31 * 30 = 9.3 mm for the
        // coquina and 9 mm for the crab.
        EXPECT_NEAR(highest, upright * Length, 0.015f * Length);
    }
}

TEST(CastShape, KeepsTheColourOfItsMaterialAndRisesFromTheGround)
{
    const MeshData cast = CastShape();
    // White vertices leave the material's colour unchanged when the two are multiplied.
    EXPECT_TRUE(std::ranges::all_of(cast.colors, [](Vec4 colour) { return colour == Vec4(1); }));
    EXPECT_EQ(cast.positions.size(), 91u * 8);
    EXPECT_EQ(Bounds::Around(cast.positions).Min().y, 0);
}

TEST(SignLayout, LiesOnDrySandAndKeepsAwayFromHeadlands)
{
    constexpr float Reach = 1.6f;
    int casts = 0;
    int byHeadlands = 0;
    for (int cell = 0; cell < 100; ++cell) {
        const SignLayout layout = SignLayout::Of(TheBeach, {}, cell, Reach, {});
        // Cells are 20 m long, and the headland is looked up at the middle of the cell.
        if (HeadlandNear(TheBeach, 20 * cell + 10) > 0.4f) {
            EXPECT_TRUE(layout.lugworms.empty() && layout.trails.empty());
            ++byHeadlands;
        }
        for (const SignLayout::Lugworm& worm : layout.lugworms) {
            EXPECT_NEAR(ShoreDistance(TheBeach, Flat(worm.cast)), 3.25f, 1.9f);
            EXPECT_NEAR(distance(worm.cast, worm.hole), 0.14f, 0.065f);
            ++casts;
        }
    }
    // Both counts show that the checks in the loop had something to work on.
    EXPECT_GT(casts, 200);
    EXPECT_GT(byHeadlands, 0);
}

TEST(Trail, FacesUpHugsTheGroundAndEndsAtTheSwash)
{
    const Vec3 start = OnTheGround(TheBeach, UpTheBeach(TheBeach, 500, ShoreLine::StillWater, 2.2f));
    for (const Trail::Maker maker : {Trail::Maker::Gull, Trail::Maker::Crab}) {
        MeshData prints = TrailShape(TheBeach, {maker, start, YawOf(Sea), 40, 3}, 1.6f);
        // Normals computed anew follow the winding of the triangles, so the check on `y` below
        // shows that the prints face up.
        prints.RecalculateNormals();
        float lowest = 9;
        for (std::size_t i = 0; i < prints.positions.size(); ++i) {
            const Vec3 at = start + prints.positions[i];
            ASSERT_NEAR(at.y - Height(TheBeach, Flat(at)), 0.0015f, 1e-4f);
            ASSERT_GT(prints.normals[i].y, 0.9f);
            lowest = std::min(lowest, ShoreDistance(TheBeach, Flat(at)));
        }
        // Starting 2.2 m up and heading for the sea, the trail must end between 1.56 and 1.80 m
        // from the shore, about the reach of 1.6 m handed to it.
        EXPECT_NEAR(lowest, 1.68f, 0.12f);
    }
}

}  // namespace
}  // namespace Quillmarsh::Beach
