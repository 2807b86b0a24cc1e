/*
 * Checks what the player's finds, progress and display box keep from one run of the game to the
 * next. The fixture gives the stores a temporary data folder, and its relaunch drops what they
 * hold in memory, so that whatever is read afterwards comes from the saved preferences. Tests
 * therefore change something, relaunch, and look again, or plant damaged text and launch with it.
 * Names, rarity, calendar limits and box layouts need no saved state and are tested without the
 * fixture.
 */
#include "Demo/Collection/BoxArrangement.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Collection/PlayerProgress.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Preferences.h"
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;

/// The stores on a data folder of their own, without the rest of the game.
class Stores : public testing::Test {
protected:
    Stores() { Relaunch(); }
    // This runs before the members are destroyed, so the stores let go of their state while the
    // folder still exists.
    ~Stores() override { ForgetRunState(); }

    void Relaunch()
    {
        // The order matters: the old state goes first, then the same folder is set again, so the
        // next access reads what the last run saved there.
        ForgetRunState();
        Folders::KeepDataIn(_data.Root());
    }

    void LaunchWith(std::string_view key, std::string_view text)
    {
        Preferences::SetText(key, text);
        Preferences::Flush();
        Relaunch();
    }

    // Sets the clock first, because the time of keeping is what tells two finds of the same asset
    // apart.
    static PlayerCollection::Entry KeepAt(double unixSeconds, std::string asset)
    {
        Time::SetUtc(unixSeconds);
        PlayerCollection::Add(std::move(asset), "shell");
        return PlayerCollection::Entries().back();
    }

private:
    TempFolder _data;
};

TEST(FindNames, ComeFromTheKindOrElseFromTheAsset)
{
    // A number at the end is dropped, but 3b is not a number and stays. The capital letter must
    // also work beyond ASCII, and a name with nothing before its number keeps the number.
    const std::pair<std::string, std::string> cases[] = {
        {"seaglass_green_12", "Green sea glass"},
        {"coral_fan", "Sea fan"},
        {"sea_star_2", "Sea star"},
        {"shell_3", "Shell"},
        {"shell_clam_3b", "Shell clam 3b"},
        {"étoile_1", "Étoile"},
        {"_7", " 7"},
        {"", ""},
    };
    for (const auto& [asset, name] : cases)
        EXPECT_EQ(PlayerCollection::DisplayName(asset), name);
}

TEST(FindRarity, IsTheServersWordOrElseTheKinds)
{
    using enum Rarity::Tier;
    // A word from the server wins over the kind, but only in its exact spelling: "Rare" with a
    // capital is not recognised, so shell_clam falls back to Common.
    const std::tuple<std::string, std::string, Rarity::Tier> cases[] = {
        {"coral_brain_4", "", Rare},
        {"coral_brain", "common", Common},
        {"shell_clam_01", "very_rare", VeryRare},
        {"shell_clam", "Rare", Common},
        {"kelp", "", Uncommon},
    };
    for (const auto& [asset, word, tier] : cases)
        EXPECT_EQ(Rarity::Of(asset, word), tier) << asset;
    EXPECT_TRUE(Rarity::Unique("shell_conch_2"));
    EXPECT_FALSE(Rarity::Unique("shell_cowrie"));
    EXPECT_EQ(Rarity::SubtypeOf("shell_3"), "shell_3");
    EXPECT_EQ(Rarity::Name(VeryRare), "very rare");
}

TEST_F(Stores, AKeptFindIsSavedAtOnce)
{
    // The fraction of a second is cut off, so 1800000000 is saved. The test does not flush
    // anything itself; Add has to do so.
    Time::SetUtc(1'800'000'000.9);
    PlayerCollection::Add("coral_x", "coral", "http://a/b", "", "rare");
    Relaunch();

    EXPECT_EQ(Preferences::GetText("qm.collection"),
              R"({"items":[{"asset":"coral_x","type":"coral","kept":1800000000,"beachUrl":"http://a/b",)"
              R"("examineUrl":"","tier":"rare"}]})");
    EXPECT_EQ(PlayerCollection::Count(), 1);
    EXPECT_FALSE(Preferences::Has("qm.collection.damaged"));
}

TEST_F(Stores, ACollectionThatDoesNotReadInFullIsCopiedAsideOnce)
{
    // The number is how many finds can still be read: none from text that breaks off, lacks the
    // items key or names no asset, but one where only a neighbour or the time is unusable.
    const std::tuple<std::string, int, std::string> cases[] = {
        {R"({"items":[{"asset":"shell_clam_01")", 0, "qm.collection.damaged"},
        {R"({"items":[{"asset":"shell_clam_01"},7]})", 1, "qm.collection.damaged.2"},
        {R"({"items":[{"asset":"shell_clam_01","kept":1e30}]})", 1, "qm.collection.damaged.3"},
        {R"({"itemz":[{"asset":"shell_clam_01"}]})", 0, "qm.collection.damaged.4"},
        {R"({"items":[{"type":"shell"}]})", 0, "qm.collection.damaged.5"},
    };
    for (const auto& [text, readable, aside] : cases) {
        LaunchWith("qm.collection", text);
        EXPECT_EQ(PlayerCollection::Count(), readable) << text;
        // Launching again before anything is kept must not make a second copy, or the numbers of
        // the later copies would be off. The find kept next replaces the damaged text.
        Relaunch();
        KeepAt(1, "shell_whelk_01");
        Relaunch();
        EXPECT_EQ(PlayerCollection::Count(), readable + 1) << text;
    }
    // Checked after all the cases, so that a later copy written over an earlier one would be
    // noticed.
    for (const auto& [text, readable, aside] : cases)
        EXPECT_EQ(Preferences::GetText(aside), text);
}

TEST(KeptTime, StaysInsideTheCalendar)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // Times beyond the calendar are held at its ends, the years 1 and 9999. tm_year counts from
    // 1900.
    const std::pair<std::int64_t, int> cases[] = {{1'782'000'000, 2026}, {Limits::max(), 9999}, {Limits::min(), 1}};
    for (const auto& [kept, year] : cases)
        EXPECT_EQ(PlayerCollection::Entry{.kept = kept}.KeptAt().tm_year + 1900, year);
}

TEST_F(Stores, FindsGlowLessWithEveryKeep)
{
    // The first keep takes away 0.2351 and the twelfth the last 0.0524, after which the glow is
    // gone.
    for (const auto& [kept, glow] : {std::pair{0, 1.0f}, {1, 0.7649f}, {11, 0.0524f}, {12, 0.0f}}) {
        PlayerProgress::SetKept(kept);
        EXPECT_NEAR(PlayerProgress::FindGlow(), glow, 1e-4f);
    }
}

TEST_F(Stores, RunsAreCountedOnceEachAndAResetSparesTheCollection)
{
    // Both calls ask about the same run, and it still counts as one session.
    EXPECT_TRUE(PlayerProgress::StormMorning());
    EXPECT_EQ(PlayerProgress::Sessions(), 1);
    Relaunch();
    EXPECT_EQ(PlayerProgress::Sessions(), 2);

    KeepAt(1, "shell_clam_01");
    const char* forgotten[] = {"qm.sessions", "qm.kept", "qm.openingKept", "qm.pos", "qm.start", "qm.openingAsked"};
    // Every key is planted first, as a key that was missing all along would prove nothing about
    // the reset.
    for (const char* key : forgotten)
        Preferences::SetInt(key, 1);
    Preferences::Flush();
    PlayerProgress::Reset();
    Relaunch();
    for (const char* key : forgotten)
        EXPECT_FALSE(Preferences::Has(key)) << key;
    EXPECT_EQ(PlayerCollection::Count(), 1);
}

TEST(BoxLayout, CoversEveryCellOfItsGridOnce)
{
    for (const BoxLayouts::Layout& layout : BoxLayouts::All()) {
        std::vector<int> covered(layout.columns * layout.rows);
        // In a compartment two cells wide, i = 3 is the second cell of its second row. A count of
        // 0 marks a gap and 2 an overlap, and at() throws for a cell past the end of the grid.
        for (const BoxLayouts::Cells& cells : layout.compartments)
            for (int i = 0; i < cells.width * cells.height; ++i)
                ++covered.at((cells.y + i / cells.width) * layout.columns + cells.x + i % cells.width);
        EXPECT_EQ(covered, std::vector(covered.size(), 1)) << layout.id;
    }
    EXPECT_EQ(BoxLayouts::Next(BoxLayouts::Get("unknown")).id, "large");
    EXPECT_EQ(BoxLayouts::Next(BoxLayouts::Get("cabinet")).id, "nine");
}

TEST_F(Stores, FindsFallOutOfTheBoxWhenTheirCompartmentsGo)
{
    // Same asset, different times: the box must not take one for the other.
    const PlayerCollection::Entry stays = KeepAt(1, "shell_clam_01");
    const PlayerCollection::Entry falls = KeepAt(2, "shell_clam_01");
    BoxArrangement::Put(4, stays, 90);
    BoxArrangement::Put(5, falls, 0);
    BoxArrangement::Put(8, KeepAt(3, "shell_whelk_02"), 0);
    // Compartments 5 and 8 do not exist in this layout, so two finds fall out. Changing to the
    // cabinet afterwards does not bring them back.
    EXPECT_EQ(BoxArrangement::SetLayout(BoxLayouts::Get("shelves")), 2);
    EXPECT_EQ(BoxArrangement::SetLayout(BoxLayouts::Get("cabinet")), 0);

    Relaunch();
    EXPECT_FALSE(BoxArrangement::InBox(falls));
    ASSERT_TRUE(BoxArrangement::EntryOf(BoxArrangement::At(4)));
    EXPECT_EQ(*BoxArrangement::EntryOf(BoxArrangement::At(4)), stays);
    EXPECT_TRUE(Near(BoxArrangement::At(4).spin * Right, Up));
    BoxArrangement::TakeOut(4);
    Relaunch();
    EXPECT_FALSE(BoxArrangement::InBox(stays));
}

TEST_F(Stores, TheBoxsViewWaitsForTheNextSave)
{
    BoxArrangement::SetViewYaw(-30);
    BoxArrangement::At(0);
    // Neither turning the view nor reading a compartment may write to the preferences. SetWall
    // saves, and the waiting yaw of -30 goes along with it.
    EXPECT_FALSE(Preferences::Has("qm.box"));
    BoxArrangement::SetWall("linen");
    Relaunch();
    EXPECT_EQ(Preferences::GetText("qm.box"),
              R"({"layout":"nine","slots":[{"asset":"","kept":0,"spin":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}],)"
              R"("viewYaw":-30.0,"viewPitch":6.0,"light":"morning","wall":"linen"})");
}

TEST_F(Stores, ADamagedArrangementFallsBackValueByValue)
{
    // 1e39 does not fit a float and a light cannot be a number, so both take their defaults, while
    // the pitch of 0 is valid and stays. The first five slots have a rotation of length zero, one
    // whose squares overflow, one that is not of unit length, no object and no content; all must
    // end up as no rotation. The sixth slot lies beyond the five compartments of the shelves.
    LaunchWith("qm.box", R"({"layout":"shelves","viewYaw":1e39,"viewPitch":0,"light":7,"slots":[
        {"spin":{"x":0,"y":0,"z":0,"w":0}}, {"spin":{"x":3e38,"y":3e38}}, {"spin":{"w":5}}, 7, {},
        {"asset":"shell_clam_01","kept":1}]})");

    EXPECT_EQ(BoxArrangement::Layout().id, "shelves");
    EXPECT_EQ(BoxArrangement::ViewYaw(), 12);
    EXPECT_EQ(BoxArrangement::ViewPitch(), 0);
    EXPECT_EQ(BoxArrangement::Light(), "morning");
    for (int compartment = 0; compartment < 5; ++compartment)
        EXPECT_EQ(BoxArrangement::At(compartment).spin, NoRotation) << compartment;
    EXPECT_FALSE(BoxArrangement::InBox({.asset = "shell_clam_01", .kept = 1})) << "no compartment would show it";
}

}  // namespace
}  // namespace Quillmarsh::Testing
