/*
 * Checks where a player first stands and how a position is stored and read back. Choose derives a
 * spot from the beach and the player's id, by way of SeedOf, and Start keeps the chosen spot in
 * the preferences so that later runs return to it. Save and TryLoad do the same for the last
 * position, as a text of three numbers: x, z and yaw. Damaged text has to read as no position at
 * all.
 */
#include "Demo/Walker/PlayerStart.h"

#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Engine/Platform/Preferences.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Beach;
using Testing::Near;
using StoredPosition = Testing::EngineTest;

constexpr BeachParams TheBeach = BeachParams::Default();

TEST(StartSpot, IsEachPlayersOwnAndLiesOnDrySandClearOfRock)
{
    std::set<float> places;
    for (int player = 0; player < 100; ++player) {
        // The ids are 16 hexadecimal digits padded with zeros, so neighbours differ in little more
        // than the last digit and must still land apart.
        const auto [feet, yaw] = PlayerStart::Choose(TheBeach, fmt::format("{:016x}", player));
        const float s = PlayerStart::AlongShore(feet);
        places.insert(s);
        EXPECT_GT(std::abs(s), 99);
        EXPECT_LT(std::abs(s), 2001);
        EXPECT_GT(feet.y, 0.55f) << "the highest tide would reach " << s;
        EXPECT_LT(BeachFunction::Sediment(TheBeach, s), 0.22f);
        EXPECT_FALSE(EndlessHeadlands::InRock(TheBeach, Flat(feet), 12));
        EXPECT_NEAR(yaw, 19.885f, 0.001f);
    }
    // A set drops duplicates, so 100 entries mean that no two players share a place along the
    // shore.
    EXPECT_EQ(places.size(), 100u);
}

TEST(StartSpot, IsSeededByTheIdsUtf16CodeUnits)
{
    // FNV-1a over the compiler's own UTF-16 form of each id, so a character outside the first 65,536 is two units.
    const auto fnv = [](std::u16string_view units) {
        std::uint32_t hash = 2166136261u;
        for (const char16_t unit : units)
            hash = (hash ^ unit) * 16777619u;
        return hash;
    };
    // An empty id hashes no unit, so the starting value comes back unchanged.
    EXPECT_EQ(PlayerStart::SeedOf(""), 2166136261u);
    EXPECT_EQ(PlayerStart::SeedOf("a"), 0xE40C292Cu);
    // The second id tells UTF-16 from UTF-8: "ë" is one unit but two bytes. The shell tells units
    // from characters, being one character in two units. With plain ASCII alone such a mix-up
    // would not show.
    const std::pair<std::string_view, std::u16string_view> ids[] = {{"00c0ffee12345678", u"00c0ffee12345678"},
                                                                    {"Zo\u00EB", u"Zo\u00EB"},
                                                                    {"shell \U0001F41A", u"shell \U0001F41A"}};
    for (const auto& [id, units] : ids)
        EXPECT_EQ(PlayerStart::SeedOf(id), fnv(units)) << id;
}

TEST_F(StoredPosition, ReadsOnlyThreeSensibleNumbers)
{
    // A yaw is brought into one turn, so -270 becomes 90. In the last case each number is smaller
    // than the 499999 accepted above, but together they lie about 565,685 from the origin, which
    // is too far.
    const std::pair<std::string, std::optional<Vec3>> cases[] = {
        {"12.5,-3,90", Vec3(12.5f, -3, 90)},
        {" +1e2 , .5,\t-7 ", Vec3(100, 0.5f, -7)},
        {"499999,0,0", Vec3(499999, 0, 0)},
        {"0,0,-270", Vec3(0, 0, 90)},
        {"0,0,1267650600228229401496703205376", Vec3(0, 0, 16)},  // 2^100 degrees, 16 past a whole turn
        {"", {}},
        {"12.5;-3;90", {}},
        {"1,2", {}},
        {"1,2,3,4", {}},
        {"1,,3", {}},
        {"1m,2,3", {}},
        {"+-1,2,3", {}},
        {"NaN,2,3", {}},
        {"1,Infinity,3", {}},
        {"1,2,NaN", {}},
        {"1e39,2,3", {}},
        {"400000,400000,0", {}},
    };
    for (const auto& [text, expected] : cases) {
        Preferences::SetText("qm.pos", text);
        const auto read = PlayerStart::TryLoad();
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        // The height is not stored, so the comparison packs x, z and yaw into one vector.
        if (read) EXPECT_TRUE(Near(Vec3(Flat(read->feet), read->yaw), *expected)) << text;
    }
}

TEST_F(StoredPosition, IsWrittenWithoutNeedlessDigits)
{
    // The height of 9 is left out, 1.23456 is rounded to three decimals and 45.04 comes out as 45.
    // Below, -0.0001 rounds to zero and must not leave a "-0".
    PlayerStart::Save({1.23456f, 9, -7.8f}, 45.04f);
    EXPECT_EQ(Preferences::GetText("qm.pos"), "1.235,-7.8,45");
    PlayerStart::Save({100, 0, -0.0001f}, 120);
    EXPECT_EQ(Preferences::GetText("qm.pos"), "100,0,120");
}

TEST_F(StoredPosition, TheStartIsChosenOnceAndAgainOnlyWhenDamaged)
{
    const Vec2 chosen = Flat(PlayerStart::Start(TheBeach).feet);
    Restart();
    // Another seed would lead to another spot, so getting the first one back shows that it was
    // read and not chosen again.
    BeachParams other = TheBeach;
    other.seed = 99;
    EXPECT_TRUE(Near(Flat(PlayerStart::Start(other).feet), chosen, 0.001f));

    // "inf" is refused, so the start is chosen anew. The same beach and player give the same spot,
    // and the damaged text is replaced.
    Preferences::SetText("qm.start", "inf,0,0");
    EXPECT_TRUE(Near(Flat(PlayerStart::Start(TheBeach).feet), chosen, 0.001f));
    EXPECT_NE(Preferences::GetText("qm.start"), "inf,0,0");
}

}  // namespace
}  // namespace Quillmarsh::Demo
