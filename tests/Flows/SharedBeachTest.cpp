/*
 * Plays the game against a server that the test controls, and checks both ends: what the beach
 * shows and which messages the server has received. A test lays finds or notes, joins, acts
 * through taps and presses, and then waits for an object or a message, because the two ends agree
 * only after some frames. Taking the server away and resuming it covers the walk offline and the
 * catching up. The last test starts the game against a server that gives no answer, where the game
 * has to deal its own finds.
 */
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/FindFiles.h"
#include "Demo/Sand/SandWriting.h"
#include "Engine/Render/MeshRenderer.h"
#include "Flows/SharedBeachFlow.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;

// Tells the game's own finds from the server's by their key: one laid by the server carries
// NoDealKey and is not counted, so 0 means that the game has dealt nothing itself.
int DealtFinds()
{
    int count = 0;
    for (const DemoFind& find : Scene::All<DemoFind>())
        count += find.key != NoDealKey;
    return count;
}

// Compares the green channel alone, and a difference of exactly 20 does not count. Both pictures
// must have the same size, since b is read by a's indices.
int DifferingPixels(const Image& a, const Image& b)
{
    constexpr int Noticeable = 20;
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += std::abs(a.pixels[i][1] - b.pixels[i][1]) > Noticeable;
    return count;
}

TEST_F(SharedBeachFlow, AFindMadeByTheServerIsKeptAndStandsOnTheShelfOffline)
{
    // The asset is named apart from the whelk files offered below, so the name in the collection
    // and on the shelf must come from the asset and not from the model's file.
    whelk.asset = "shell_moon_7";
    whelk.tier = "very_rare";
    Start();
    whelk.beach_url = server.Offer(FindFiles::Library() / "beach/shell_whelk_02.glb");
    whelk.examine_url = server.Offer(FindFiles::Library() / "examine/shell_whelk_02.glb");
    server.Lay(whelk);
    ASSERT_NO_FATAL_FAILURE(Join());

    PickUp(*Shown("whelk"));
    EXPECT_EQ(Finds().HeldTier(), Rarity::Tier::VeryRare);
    ASSERT_TRUE(Until([] { return bool(Finds().Held()->examineChild); }));
    LetGo("Keep");
    EXPECT_TRUE(UntilServerHas("keep"));

    // With the server gone and its address cleared, the new walk can show the find and its model
    // only from what the game has stored itself.
    server.GoAway();
    game.server.clear();
    StartWalk();
    Press("Collection");
    ASSERT_EQ(PlayerCollection::Count(), 1);
    EXPECT_EQ(PlayerCollection::Entries()[0].Name(), "Shell moon");
    EXPECT_TRUE(game.WaitUntil([] {
        const SceneObject* item = Scene::Find("Shelf shell_moon_7");
        return item && item->GetInChildren<MeshRenderer>();
    }));
    EXPECT_TRUE(log.Complaints().empty());
}

TEST_F(SharedBeachFlow, TheServerIsToldWhatIsHeldAndWatched)
{
    whelk.yaw = 30;
    server.Lay(whelk);
    ASSERT_NO_FATAL_FAILURE(Join());
    PickUp(*Shown("whelk"));
    // Held this long, the claim has to be renewed once. The count of two pick_up messages below
    // rests on this wait.
    game.Wait(60);
    LetGo("PutBack");

    ASSERT_TRUE(game.Stand(5025, 6, 20, 0));
    // The comparison takes in order and length: exactly the stretch underfoot, 100, and two on
    // either side. The whelk's stretch is no longer among them, so the whelk must be gone from the
    // scene.
    ASSERT_TRUE(Until([&] { return server.Received("watch").back().stretches == std::vector{98, 99, 100, 101, 102}; }));
    EXPECT_FALSE(Shown("whelk"));
    EXPECT_EQ(server.Received("pick_up").size(), 2u) << "the claim, and one renewal";
    EXPECT_EQ(server.Received("put_back").at(0).yaw, 30);
}

TEST_F(SharedBeachFlow, ANoteShowsAndIsReportedOnceAWaveHasWashedIt)
{
    ASSERT_NO_FATAL_FAILURE(Join());
    const SandWriting& writing = *Scene::First<SandWriting>();
    const auto write = [&](const char* id, Vec2 at) {
        server.Write({.id = id, .k = Stretch, .x = at.x, .z = at.y, .yaw = 20 * Deg2Rad, .text = "Hello there"});
        EXPECT_TRUE(Until([&] { return Scene::Find(std::string("Note ") + id); }));
    };

    write("dry", Flat(Shown("whelk")->Position()));
    const Image written = game.App().Capture();
    // Hiding the note between the two pictures leaves the writing itself as what differs, so the
    // count shows that it can be seen on the sand.
    Scene::Find("Note dry")->SetActive(false);
    EXPECT_GT(DifferingPixels(written, game.App().Capture()), 500);

    // This one lies on the water line, where a wave can reach it. The dry note stays out of reach,
    // so exactly one wash may be reported.
    write("wet", Beach::BeachFunction::WaterlinePoint(Beach::BeachParams::Default(), WhelkAt, true));
    ASSERT_TRUE(game.WaitUntil([&] { return writing.Showing() == 1; }));
    ASSERT_TRUE(UntilServerHas("wash"));
    const std::vector<OutgoingMessage> washed = server.Received("wash");
    ASSERT_EQ(washed.size(), 1u);
    EXPECT_EQ(washed[0].id, "wet");
    EXPECT_EQ(washed[0].k, Stretch);
}

TEST_F(SharedBeachFlow, TheWalkGoesOnWhileTheServerIsAwayAndCatchesUpOnItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(Join());
    ASSERT_TRUE(game.Stand(WhelkAt + 2, WhelkInland(), 20, 10));
    game.Tap({400, 185});
    game.Wait(0.5);
    server.GoAway();
    // These frames pass no game time. Otherwise the walker might arrive while the loss is being
    // noticed, and the check of its speed would fail.
    ASSERT_TRUE(Eventually([] { return !Ready(); }, [&] { game.App().Step(0); }));
    game.Wait(1);
    EXPECT_GT(Finds().player->Speed(), 0);
    EXPECT_TRUE(Shown("whelk"));

    // Laid while the game is cut off, so it can appear only if the game catches up after the
    // return.
    server.Lay({.id = "clam", .k = Stretch, .s = 520, .zone = "wet", .asset = "shell_clam_01"});
    server.Resume();
    EXPECT_TRUE(Until([] { return Shown("clam"); }));
    EXPECT_EQ(server.Received("opening").size(), 1u);
    EXPECT_EQ(DealtFinds(), 0);
}

TEST_F(SharedBeachFlow, AFindStaysInTheHandWhileTheServerGoesAndComes)
{
    ASSERT_NO_FATAL_FAILURE(Join());
    PickUp(*Shown("whelk"));
    ASSERT_TRUE(UntilServerHas("pick_up"));
    server.GoAway();
    ASSERT_TRUE(Until([] { return !Ready(); }));

    // The stretch comes again without the whelk, which the server knows to be held.
    server.Lay({.id = "clam", .k = Stretch, .s = 520, .zone = "wet", .asset = "shell_clam_01"});
    server.Resume();
    // The clam's arrival proves that the stretch has been dealt anew. Only then does it mean
    // something that the whelk is still in the hand.
    ASSERT_TRUE(Until([] { return Shown("clam"); }));
    ASSERT_TRUE(Finds().Holding());
    LetGo("Keep");
    EXPECT_TRUE(UntilServerHas("keep"));
    EXPECT_EQ(PlayerCollection::Count(), 1);
}

TEST_F(SharedBeachFlow, WithAServerThatNeverAnswersTheGameDealsItsOwnFinds)
{
    for (const auto misbehave : {&StandInServer::FallSilent, &StandInServer::StallHandshakes}) {
        (server.*misbehave)();
        // Taken before the start, so that in the second round the knocks of the first are not
        // mistaken for a new attempt.
        const int knocks = server.Knocks();
        Start();
        ASSERT_TRUE(Eventually([&] { return server.Knocks() > knocks; }));
        // The game gives the server some time before it deals: nothing lies on the beach after 4.5
        // seconds, but something does after 6.5.
        game.Wait(4.5);
        EXPECT_FALSE(Scene::First<DemoFind>());
        game.Wait(2);
        EXPECT_GT(DealtFinds(), 0);
        EXPECT_FALSE(Ready());
    }
}

}  // namespace
}  // namespace Quillmarsh::Testing
