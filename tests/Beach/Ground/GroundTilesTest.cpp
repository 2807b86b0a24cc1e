/*
 * Checks that the baked ground tiles, the shaders that read them and the game's own beach
 * functions agree, and that the ring of tiles follows the camera at a bounded cost. The fixture
 * supplies the tiles and camera; tests change the settings first, then bake by stepping or with
 * BakeAt, and compare GPU results, bake events and the running count of bakes. The last test does
 * the same for the swash clock, which needs no tiles.
 */
#include "Engine/Core/Random.h"
#include "LookDev/Look/SwashClock.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Beach {
namespace {

using GroundTilesTest = Testing::GroundTest;

TEST_F(GroundTilesTest, ShadersReadTheBeachThatTheGameComputes)
{
    // The shader reads its own copy of the tide, so both must be set to the same value. The C++
    // one is shared state and goes back to 0 at the end.
    BeachFunction::TideLevel = 0.3f;
    ShaderGlobals().Set("_LD_TideLevel", 0.3f);
    tiles->mapResolution = 384;
    tiles->slotsPerSide = 2;
    for (const float s : {0.0f, -300.0f, 1100.0f, 8000.0f}) {
        BakeAt(Shore(s, 0));
        std::vector<Vec4> points;
        // The points reach 22 m out while the ring covers less, so the sample holds both baked
        // ground and ground the shader must compute without a tile. The bounds on the count below
        // make sure of both.
        for (int i = 0; i < 400; ++i)
            points.emplace_back(Shore(s, 0) + Random::InsideUnitCircle() * 22.0f, 0, 0);
        points[0] = Vec4(round(Shore(s, 0) / 16.0f) * 16.0f, 0, 0);  // Where four tiles meet.

        const auto read = Testing::EvaluateOnGpu(
            R"(#include "Ground/Site.glsl")", "vec4(GroundHeight(v.xy), SiteAt(v.xy).swash, Mapped(v.xy), 0)", points);
        int baked = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float height = BeachFunction::Height(tiles->beach, points[i]);
            ASSERT_NEAR(read[i].x, height, 0.003f) << s;
            if (std::abs(height) < 0.55f)
                ASSERT_NEAR(read[i].y, BeachFunction::SwashDistance(tiles->beach, points[i]), 0.03f) << s;
            baked += read[i].z > 0;
        }
        EXPECT_GT(baked, 100) << "too few points on the tiles";
        EXPECT_LT(baked, 390) << "too few points beyond them";
    }
    BeachFunction::TideLevel = 0;
}

TEST_F(GroundTilesTest, BakesNearestFirstWithinItsBudgetAndOnlyWhatEntersTheRing)
{
    tiles->shoreResolution = 32;
    // Three is taken as four a side, which makes 16 slots. A tile's slot follows from its
    // coordinates modulo 4: (-1, -1) gives column 3 and row 3, so 3 * 4 + 3 = 15.
    tiles->slotsPerSide = 3;
    std::vector<std::pair<Int2, int>> baked;
    const Connection watch = tiles->TileBaked.Connect([&](Int2 tile, int slot) { baked.emplace_back(tile, slot); });
    camera->Object().SetPosition({-3, 2, -3});

    // One step bakes one tile, the one under the camera. The 20 further steps are more than the
    // ring needs, and the count must stop at 16.
    Step();
    EXPECT_EQ(baked, (decltype(baked){{{-1, -1}, 15}}));
    Step(20);
    EXPECT_EQ(tiles->TilesBaked(), 16);

    // The ring centres on x / 16 rounded: 0.5 goes to 0 and changes nothing, 8.1 gives 1 and
    // brings in a column of four, and 1.5 goes to 2 and brings in another.
    const std::pair<float, int> bakedAfterMoveTo[] = {{8, 16}, {8.1f, 20}, {24, 24}};  // Halves go to the even row.
    for (const auto& [x, count] : bakedAfterMoveTo) {
        BakeAt({x, -3});
        EXPECT_EQ(tiles->TilesBaked(), count) << x;
    }

    baked.clear();
    tiles->RebakeNow({-1, -1});  // Its slot holds another by now.
    tiles->RebakeNow({3, -1});
    // The rebake is announced through TileBaked but leaves the count of tiles baked at 24.
    EXPECT_EQ(baked, (decltype(baked){{{3, -1}, 15}}));
    EXPECT_EQ(tiles->TilesBaked(), 24);
}

TEST_F(GroundTilesTest, DisablingTellsTheShadersAndFreesTheArrays)
{
    tiles->shoreResolution = 32;
    BakeAt({0, 0});
    // A weak pointer, so that the test does not itself keep the array alive.
    const std::weak_ptr<Texture> shore = tiles->ShoreArray();
    tiles->SetEnabled(false);

    // Starts at 0, a valid slot, so that the -1 below shows that Holds wrote to it.
    int slot = 0;
    EXPECT_FALSE(tiles->Holds({0, 0}, slot));
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(ShaderGlobals().GetVector("_LD_Tiles"), Vec4(0));
    EXPECT_TRUE(shore.expired());

    tiles->SetEnabled(true);
    Scene::SetPlaying(false);
    // Outside play a single Draw has to fill the ring, without the budget of one tile a step. The
    // 32 is twice the 16 tiles of a four-by-four ring.
    Draw();
    EXPECT_EQ(tiles->TilesBaked(), 32);
}

TEST_F(GroundTilesTest, TheDrawnSwashKeepsTheGamesClock)
{
    const LookDev::SwashClock clock{.time = 100, .period = 9, .reach = 1.6f, .runup = 0.3f};
    EXPECT_NEAR(clock.CoverPhase(0.5f), 0.088f, 0.001f);
    EXPECT_NEAR(clock.LeavePhase(0.5f), 0.65f, 0.001f);
    // At 125 m the shift along the shore is 125 * 0.008 = 1 whole period and drops out. Time 100
    // is 11.11 periods, so phase 0.5 comes next at 11.5 * 9 = 103.5.
    EXPECT_NEAR(clock.NextTime(125, 0.5), 103.5, 1e-4);

    ShaderGlobals().Set("_LD_Swash", Vec4(clock.period, clock.reach, clock.runup, 0));
    ShaderGlobals().Set("_LD_Time", clock.time);
    std::vector<Vec4> shares;
    for (int i = 0; i < 20; ++i)
        shares.emplace_back(i * 0.05f);
    const auto drawn =
        Testing::EvaluateOnGpu(R"(#include "Beach/Swash.glsl")",
                               "vec4(SwashPhase(900.0 * v.x), Reach(v.x), CoverPhase(v.x), LeavePhase(v.x))", shares);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const float x = shares[i].x;
        const Vec4 expected(clock.Phase(900 * x), clock.Reach(x), clock.CoverPhase(x), clock.LeavePhase(x));
        EXPECT_TRUE(Testing::Near(drawn[i], expected, 0.001f)) << x;
        // Cover and leave are the two phases at which the water's edge stands at the same share,
        // so Reach must undo both.
        EXPECT_NEAR(clock.Reach(clock.CoverPhase(x)), x, 1e-4f);
        EXPECT_NEAR(clock.Reach(clock.LeavePhase(x)), x, 1e-4f);
    }
}

}  // namespace
}  // namespace Quillmarsh::Beach
