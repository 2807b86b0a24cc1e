/*
 * Checks footprints from the step that makes them to the sand shader that shows them. The fixture
 * puts Footprints on the same object as the ground tiles; the tests add prints by moving the
 * walker or by feeding raw records, and most read them back on the GPU through the shader's own
 * lookup. Where time or tiles matter, the order is to bake the ground around a spot, leave prints,
 * let time or the tiles move on, and read again.
 */
#include "Beach/Ground/Footprints.h"

#include "Engine/Core/Time.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "Support/GroundTest.h"

namespace Quillmarsh::Beach {
namespace {

class FootprintsTest : public Testing::GroundTest {
protected:
    FootprintsTest()
    {
        tiles->slotsPerSide = 2;
        Scene::Assemble([&] {
            auto& applier = tiles->Object().Add<LookDev::LookDevProfileApplier>();
            applier.profile = std::make_shared<LookDev::LookDevProfile>();
            prints = tiles->Object().Add<Footprints>();
            prints->tiles = tiles;
            prints->applier = applier;
            prints->stampShader = Shader::Find("Hidden/Quillmarsh/Beach/FootprintStamp");
            prints->walker = Scene::Create("Walker");
        });
        Step();
    }

    void Leave(Vec2 p, float yaw = 0, float side = 1, float age = 0)
    {
        prints->AddOthers(std::array{p.x, p.y, yaw, side, age});
    }

    /// The print that the sand's shader finds at a point: its middle, its yaw and its signed depth.
    static Vec4 Drawn(Vec2 p)
    {
        // PrintAt gives the centre relative to the point asked about, so p is added to get a
        // position comparable with the print as it was made.
        constexpr std::string_view Includes = R"(
#include "Ground/PrintCode.glsl"
vec4 Found(vec2 p) { Print print = PrintAt(FindTile(p)); return vec4(p + print.centre, print.yaw, print.depth); })";
        return Testing::EvaluateOnGpu(Includes, "Found(v.xy)", {Vec4(p, 0, 0)})[0];
    }

    /// How many of the four tiles that meet at `Corner` show a print there.
    static int TilesMarked()
    {
        // Tiles are 16 m wide and meet at multiples of 16, so a probe 0.04 m off the corner on
        // each diagonal lands in a different tile.
        return static_cast<int>(std::ranges::count_if(std::array{Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)},
                                                      [](Vec2 side) { return Drawn(Corner + side * 0.04f).w != 0; }));
    }

    static constexpr Vec2 Corner{-16, 0};  ///< On dry sand.
    Ref<Footprints> prints;
};

TEST_F(FootprintsTest, WalkingLeavesAlternatePrintsAndJumpingNone)
{
    std::vector<Vec4> made;
    const Connection watch =
        prints->PrintMade.Connect([&](Vec3 pos, float yaw, float side) { made.emplace_back(Flat(pos), yaw, side); });
    // The 0.3 m before the jump must not count towards the next stride: carried over, it would
    // bring the first print at -9.8 instead of -9.6. The repeated -9.6 is a walker standing still.
    for (const float x : {-20.0f, -19.7f, -10.0f, -9.8f, -9.6f, -9.6f, -9.4f, -9.2f}) {
        prints->walker->SetPosition({x, 0, 5});
        Step();
    }

    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(Testing::Near(made[0], {-9.6f, 5 - 0.085f, Pi / 2, 1}));
    EXPECT_TRUE(Testing::Near(made[1], {-9.2f, 5 + 0.085f, Pi / 2, -1}));
    // The walk is along x, so the foot's length is too; points 0.14 m before and behind the middle
    // must find the same print.
    for (const Vec4& print : made)
        for (const float toes : {-0.14f, 0.0f, 0.14f})
            EXPECT_TRUE(Testing::Near(Drawn({print.x + toes, print.y}), print, 0.005f));
}

TEST_F(FootprintsTest, TheNextWaveWashesAPrintAwayAsItArrives)
{
    const Vec2 low = Shore(3, 0.8f);
    const Vec2 high = Shore(3, 2.6f);
    BakeAt(low);
    Leave(low);
    Leave(high);
    const float washAt = prints->WashTime(AtHeight(low, 0), 0);
    const float share = BeachFunction::SwashDistance(tiles->beach, low) / 1.6f;
    // The wave covers a share of its 1.6 m reach at phase 0.3 * (1 - sqrt(1 - share)), about 0.088
    // for a share of 0.5. The phase runs through a 9 s period and is shifted by 0.008 per metre
    // along the shore, here 3 m.
    EXPECT_NEAR(Fract(washAt / 9 + 3 * 0.008f), 0.3f * (1 - std::sqrt(1 - share)), 0.001f);

    Wait(washAt - Time::Now() - 0.05f);
    EXPECT_EQ(Drawn(low).w, 1);
    Wait(0.1f);
    EXPECT_EQ(Drawn(low).w, 0);
    EXPECT_EQ(Drawn(high).w, 1);
}

TEST_F(FootprintsTest, APrintOverFourTilesFadesAndLeavesThemAll)
{
    prints->dryLife = 8;
    prints->fadeEvery = 1;
    Wait(5);
    BakeAt(Corner);
    Leave(Corner);
    EXPECT_EQ(TilesMarked(), 4);
    Wait(5.5f);
    EXPECT_NEAR(Drawn(Corner).w, 0.5f, 0.2f);

    // At 5.5 + 2.6 = 8.1 s the life of 8 s is over, and the print must leave all four tiles even
    // with fadeEvery this long.
    prints->fadeEvery = 100;
    Wait(2.6f);
    EXPECT_EQ(TilesMarked(), 0);
}

TEST_F(FootprintsTest, TheOldestPrintMakesRoomAndTheRestOutliveTheirTiles)
{
    prints->maxPrints = 70;  // More than one batch.
    BakeAt(Corner);
    Leave(Corner);
    const auto place = [](int i) { return Corner + 1.0f + Vec2(Int2(i % 10, i / 10)) * 0.5f; };
    // With the one at the corner this makes 71 prints for 70 places, so the first has to go. The
    // grid starts 1 m off the corner, clear of the probes there.
    for (int i = 0; i < 70; ++i)
        Leave(place(i));
    Step(2);
    EXPECT_EQ(TilesMarked(), 0);

    // Baking far away gives the slots to other tiles, so on return the prints have to be drawn
    // again from the kept records.
    BakeAt({500, 500});
    BakeAt(Corner);
    for (const int i : {0, 63, 64, 69})
        EXPECT_EQ(Drawn(place(i)).w, 1) << i;
}

TEST_F(FootprintsTest, TakesOnlyWholeSoundAndLivingRecordsOfOthers)
{
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float Endless = std::numeric_limits<float>::infinity();
    const Vec2 wet = Shore(0, 0.5f);
    // A record is five floats, so nine hold one record and a rest that is dropped. On wet sand an
    // age of 10 s is longer than the 9 s between waves, so that print is already gone. A bad
    // record does not spoil the good one after it.
    const std::pair<std::vector<float>, std::size_t> cases[] = {
        {{-9, 0, 0, 1, 0, -9, 1, 0, 1}, 1}, {{-9, 0, 0, 1, -5}, 1}, {{-9, 0, 0, 1, 240}, 0},
        {{wet.x, wet.y, 0, 1, 10}, 0},      {{Nan, 0, 0, 1, 0}, 0}, {{-9, 0, Endless, 1, 0, -9, 0, 0, 0, 0}, 1},
        {{-9, 0, 0, 1, -Endless}, 0},
    };
    for (const auto& [flat, taken] : cases) {
        const std::size_t before = prints->Prints().size();
        prints->AddOthers(flat);
        EXPECT_EQ(prints->Prints().size() - before, taken) << testing::PrintToString(flat);
    }
    // Finite but huge, so a check for NaN and infinity lets it through; the step that follows has
    // to cope with it.
    Leave({-3e38f, 3e38f});
    Wait(1);
}

}  // namespace
}  // namespace Quillmarsh::Beach
