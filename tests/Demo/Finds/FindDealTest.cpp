/*
 * Pins down what a stretch of beach is dealt, where each find may lie, and how a delivery is timed
 * to a wave. The deal tests share one DealTable: a test changes the table or the kept set and
 * deals again, so every difference in the result comes from that one change. The other tests call
 * free functions with literal input and need no fixture.
 */
#include "Demo/Finds/FindDeal.h"

#include "Beach/Model/BeachFunction.h"
#include "Demo/Finds/GlassShadow.h"
#include "Demo/Finds/TideDelivery.h"
#include "LookDev/Look/LookDevProfile.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Demo {
namespace {

using namespace Beach;

class DealTest : public testing::Test {
protected:
    std::vector<DealKey> Keys(int k, bool extrasOnly = false) const
    {
        // Only the keys are kept, in the order of the deal, for tests that ask which slots were
        // filled and not where.
        std::vector<DealKey> keys;
        for (const DealtFind& find : Deal({}, table, k, extrasOnly))
            keys.push_back(find.key);
        return keys;
    }

    std::vector<std::string> pool{"coral_tube_01", "driftwood_bark_01", "shell_clam_01", "stone_slate_01"};
    std::set<DealKey> kept;
    // Built from pool and kept, so it must be declared after them. It sees later changes to kept,
    // which the test of kept slots relies on.
    DealTable table{BeachParams::Default(), pool, {}, kept, 0.45f, false};
};

// The figures were worked out from the hashes by a separate program.
TEST_F(DealTest, IsTheSameOnEveryDevice)
{
    const std::tuple<float, std::string, float> expected[] = {
        {-81.74f, "coral_tube_01", 2.43f},  {-94.22f, "shell_clam_01", 28.23f},   {-98.92f, "shell_clam_01", 226.24f},
        {-74.54f, "stone_slate_01", 63.8f}, {-96.63f, "stone_slate_01", 111.09f},
    };
    const std::vector<DealtFind> dealt = Deal({}, table, -2, false);
    ASSERT_EQ(dealt.size(), std::size(expected));
    for (int slot = 0; const auto& [s, asset, yaw] : expected) {
        const DealtFind& find = dealt[slot];
        EXPECT_NEAR(BeachFunction::AlongShore(Flat(find.spot.position)), s, 0.15f);
        EXPECT_EQ(find.asset, asset);
        EXPECT_NEAR(find.spot.yaw, yaw, 0.01f);
        // Stretch -2 numbers its slots upwards from -2 * 64 = -128, in the order of the deal.
        EXPECT_EQ(find.key, -128 + slot++);
    }
}

TEST_F(DealTest, LeavesOutKeptSlotsAndTakenPlaces)
{
    // The spot comes from a deal made while nothing was taken. Slot 3 has the key -128 + 3 = -125,
    // and kept names -127, so -128, -126 and -124 remain. The other slots keep their keys; nothing
    // is renumbered to close the gaps.
    const FindSpot taken[] = {Deal({}, table, -2, false)[3].spot};
    table.taken = taken;
    kept = {-127};
    EXPECT_EQ(Keys(-2), (std::vector<DealKey>{-128, -126, -124}));
}

TEST_F(DealTest, AStormAddsWrackThatTheServerDoesNotDeal)
{
    EXPECT_TRUE(Keys(3, true).empty());
    table.storm = true;
    // Stretch 3 starts at 3 * 64 = 192. Its five usual finds use 192 to 196, so the storm's extras
    // begin at 197.
    EXPECT_EQ(Keys(3, true), (std::vector<DealKey>{197, 198, 199, 200})) << "five finds bring four more, not five";
}

TEST_F(DealTest, PutsEveryFindWhereItCanBeReachedAndWouldStay)
{
    table.storm = true;
    for (int k = -60; k < 60; ++k) {
        for (const auto& [asset, spot, key] : Deal({}, table, k, false)) {
            EXPECT_FALSE(AmongRocks(table.beach, Flat(spot.position))) << key;
            EXPECT_GT(spot.position.y, -0.401f) << key;
            // Other finds may lie as low as about -0.4, but driftwood may not lie below -0.05.
            if (spot.position.y < -0.05f) EXPECT_NE(asset, "driftwood_bark_01") << key;
        }
        for (const auto& [asset, spot, key] : Deal({}, table, k, true)) {
            EXPECT_NE(asset, "coral_tube_01") << key;
            EXPECT_GT(spot.position.y, 0.45f) << key;
        }
    }
}

TEST(DealOrder, LetsTheTypesTakeTurnsAndLeavesRareKindsToTheServer)
{
    const std::vector<std::string> pool =
        DealPool({"shell_clam_01", "shell_clam_02", "shell_conch_01", "shell_whelk_01", "stone_slate_01",
                  "stone_slate_02", "coral_tube_01"});
    SeededRandom random(7);
    const std::vector<std::string> order = DealOrder(pool, random);

    // The first five letters are enough to tell the types apart. DealPool lets six of the seven
    // names through, one shell fewer than it was given, and the permutation check shows that
    // ordering neither loses nor repeats a name.
    std::string types;
    for (const std::string& asset : order)
        types += asset.substr(0, 5) + " ";
    EXPECT_EQ(types, "coral shell stone shell stone shell ");
    EXPECT_TRUE(std::ranges::is_permutation(order, pool));
}

TEST(TideDelivery, ComesWithTheNextWaveThatLeavesTimeToLoad)
{
    LookDev::LookDevProfile look;
    look.swashPeriod = 9;
    look.swashRunupFraction = 0.4f;
    look.timeOverride = 3;

    // Three quarters of the reach are covered half way through the run-up: 1.8 s into a wave.
    EXPECT_NEAR(SecondsUntilSwash(look, 0, 0.75f, 6), 4.8f, 0.001f);
    // Waves cover this reach at 1.8, 10.8 and 19.8 s. From 6 s the wait is 10.8 - 6 = 4.8 s. From
    // 9.8 s the wave at 10.8 is only 1 s off, too soon to load, so the one at 19.8 is taken. The
    // times count from the last argument, not from timeOverride.
    EXPECT_NEAR(SecondsUntilSwash(look, 0, 0.75f, 9.8f), 10, 0.001f);
    EXPECT_NEAR(SecondsUntilSwash(look, 25, 0.75f, 6), 3, 0.001f) << "25 m along, the waves are 1.8 s ahead";
}

TEST(GlassLight, TakesItsColourFromTheSecondWordOfTheName)
{
    EXPECT_EQ(GlassLight("seaglass_blue"), (Color{0.4f, 0.6f, 1}));
    EXPECT_EQ(GlassLight("seaglass_red_02"), (Color{1, 0.4f, 0.35f}));
    // Without a second word the light falls back to a nearly white colour.
    EXPECT_EQ(GlassLight("seaglass"), (Color{0.95f, 0.97f, 1}));
}

}  // namespace
}  // namespace Quillmarsh::Demo
