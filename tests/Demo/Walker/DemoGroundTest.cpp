/*
 * Asks a DemoGround where one can walk, how high the ground is and where a ray meets it. The first
 * tests let it answer from beach tiles. The last takes the tiles away and gives it the cove's
 * shore map through a profile applier, then compares its answers with the formula for the same
 * shape. The tide is a global of BeachFunction that these queries depend on.
 */
#include "Demo/Walker/DemoGround.h"

#include "Beach/Model/Cove.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Beach;

class DemoGroundTest : public Testing::GroundTest {
protected:
    DemoGroundTest() { ground.tiles = tiles; }
    // The tide level outlives the fixture, so a test that raised it would change the ground for
    // the next one.
    ~DemoGroundTest() override { BeachFunction::TideLevel = 0; }

    DemoGround& ground = Scene::Create("Queries").Add<DemoGround>();
};

TEST_F(DemoGroundTest, WalkingEndsAtDeepWaterAtTheBackBeachAndAtRock)
{
    // A negative inland distance lies out towards the sea. At tide 0 one can stand 5 out but not
    // 7.5, and a tide of 0.3 closes the 5 as well. The limit at the back differs along the shore.
    const struct {
        float s, inland, tide;
        bool walkable;
    } cases[] = {
        {0, -5, 0, true},  {0, -7.5f, 0, false}, {0, -5, 0.3f, false}, {0, 24, 0, true},
        {0, 26, 0, false}, {-300, 24, 0, true},  {-300, 28, 0, false}, {-300, 400, 0, false},
    };
    for (const auto& [s, inland, tide, walkable] : cases) {
        BeachFunction::TideLevel = tide;
        EXPECT_EQ(ground.Walkable(AtHeight(Shore(s, inland), 0)), walkable) << s << ", " << inland;
    }

    const auto headland = BeachFunction::Headland(tiles->beach, 1);
    ASSERT_TRUE(headland.exists);
    // At the headland 14 inland is refused, although 24 is open on the plain beach above, so it is
    // the rock that stops the walk.
    EXPECT_TRUE(ground.Walkable(AtHeight(Shore(headland.c, 4), 0)));
    EXPECT_FALSE(ground.Walkable(AtHeight(Shore(headland.c, 14), 0)));
}

TEST_F(DemoGroundTest, ARayMeetsTheGroundThatItPointsAt)
{
    const Vec3 eye = AtHeight(Shore(0, 3), 1.8f);
    const Vec3 target = AtHeight(Shore(20, 6), ground.Height(Shore(20, 6)));
    Vec3 hit(1);
    ASSERT_TRUE(ground.Raycast({eye, normalize(target - eye)}, hit, 100));
    EXPECT_TRUE(Testing::Near(hit, target, 0.02f));
    EXPECT_NEAR(dot(Flat(ground.Normal(Flat(target))), BeachFunction::Sea), 0.07f, 0.02f);

    // The target is roughly 20 units away, so a reach of 15 falls short. A miss also sets the hit
    // to zero, and does not leave the earlier one standing.
    EXPECT_FALSE(ground.Raycast({eye, normalize(target - eye)}, hit, 15));
    EXPECT_EQ(hit, Vec3(0));
    EXPECT_FALSE(ground.Raycast({eye, Up}, hit, 100));
    // This ray starts one unit under the sand and points down, so it has no surface to meet.
    EXPECT_FALSE(ground.Raycast({target - Up, -Up}, hit, 0.04f));
}

TEST_F(DemoGroundTest, TheCoveAnswersFromItsMapWhichIsTheGroundThatIsDrawn)
{
    // With neither tiles nor an applier there is nothing to ask, and the normal must still be a
    // usable direction.
    ground.tiles = nullptr;
    EXPECT_EQ(ground.Normal({0, 0}), Up) << "without a map";

    ground.applier = ground.Object().Add<LookDev::LookDevProfileApplier>();
    ground.applier->shoreMap = DataMap::Load(Cove::ShoreMapFile);
    ground.applier->shoreMapRect = Cove::Mapped;
    BeachFunction::TideLevel = 0.4f;
    for (const Vec2 p : {Vec2(-6, -1), Vec2(0, 0), Vec2(9, 14), Vec2(-15, 20)}) {
        EXPECT_NEAR(ground.Height(p), BeachFunction::Height(Cove::Shape, p), 0.001f);
        EXPECT_NEAR(ground.WaterDistance(p), BeachFunction::ShoreDistance(Cove::Shape, p), 0.02f);
    }

    EXPECT_TRUE(ground.Walkable({-6, 0, -1}));
    EXPECT_FALSE(ground.Walkable({-6, 0, 15}));
    EXPECT_FALSE(ground.Walkable({4, 0, 0}));
    Vec3 hit(0);
    EXPECT_TRUE(ground.Raycast({{0, 2, 0}, normalize(Vec3(0, -0.2f, 1))}, hit, 100));
    // From a height of 2 the steeper ray comes down to 0 within 10 units. This one would need 100,
    // and must find no ground there although its reach is 1000.
    EXPECT_FALSE(ground.Raycast({{0, 2, 0}, normalize(Vec3(0, -0.02f, 1))}, hit, 1000));
}

}  // namespace
}  // namespace Quillmarsh::Demo
