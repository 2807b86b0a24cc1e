/*
 * Checks that the distant ships move by the clock along lanes fixed to the beach, and that they
 * reach the shaders within their limits. Each test sets the lanes and steps once, then reads
 * either the shader array or the list from Ships. Ships are reported only while a main camera
 * exists.
 */
#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessShips.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PropertyBlock.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Beach {
namespace {

class ShipsTest : public Testing::EngineTest {
protected:
    ShipsTest() { camera.main = true; }

    static Vec4 FirstShip() { return ShaderGlobals().GetArray("_LD_ShipA")[0]; }

    Camera& camera = Scene::Create("Camera").Add<Camera>();
    EndlessShips& ships = Scene::Create("Ships").Add<EndlessShips>();
};

TEST_F(ShipsTest, SailByTheWorldClockWhereverTheWalkerStands)
{
    ships.lanes = {{5000, -7, 30000, {EndlessShips::Coaster}, 1}};
    Step();
    const Vec4 before = FirstShip();
    // The lane is 30000 m long and centred on the origin, so a ship is at most half of that away.
    EXPECT_LE(std::abs(before.x), 15000);

    camera.Object().SetPosition(AtHeight(BeachFunction::Along * 100.0f, 2));
    Wait(2);
    // Two seconds at -7 m/s move the ship by -14 m; the walker's 100 m along the shore must not
    // show in it.
    EXPECT_TRUE(Testing::Near(FirstShip(), {before.x - 14, 5000, -1, EndlessShips::Coaster}, 0.01f));
}

TEST_F(ShipsTest, UnusableLanesAreSkippedAndNoMoreThanFourSail)
{
    // One lane has no length, one no kinds of ship and one a last value of 0. The resize adds six
    // usable lanes, two more than may sail.
    ships.lanes = {{1000, 1, 0, {0}, 1}, {1000, 1, 9000, {}, 1}, {1000, 1, 9000, {0}, 0}};
    ships.lanes.resize(9, {2000, 1, 9000, {EndlessShips::Yacht}, 1});
    Step();

    std::array<Vec3, 8> where{};
    std::array<int, 8> kinds{};
    EXPECT_EQ(ships.Ships(where, kinds), 4);
    // The first entry comes from the fourth lane, so skipped lanes leave no holes.
    EXPECT_EQ(kinds[0], EndlessShips::Yacht);
    EXPECT_NEAR(dot(Flat(where[0]), BeachFunction::Sea), 2000, 2);

    camera.main = false;
    Step();
    EXPECT_EQ(ships.Ships(where, kinds), 0);
}

}  // namespace
}  // namespace Quillmarsh::Beach
