#include "Beach/Model/BeachFunction.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Support/StandInServer.h"
#include "Support/WalkTest.h"

namespace Quillmarsh::Demo {
namespace {

using Ids = std::vector<std::string>;

/// The server has greeted before the first frame, so the stretches -4 to 0 are shared.
class SharedFindsTest : public Testing::WalkTest {
protected:
    SharedFindsTest()
    {
        shore->Hear({.type = "beach"});
        Step();
    }

    static ShoreFind Clam(std::string id, float s = -75)
    {
        return {.id = std::move(id), .k = -2, .s = s, .zone = "dry", .across = 0.5f, .asset = "shell_clam_01"};
    }

    // Replaces the whole list of stretch -2: a find that is not in it leaves the beach.
    void List(std::vector<ShoreFind> listed)
    {
        shore->Hear({.type = "stretch", .k = -2, .finds = std::move(listed)});
        LoadFinds();
    }

    static Ids Shown()
    {
        Ids ids;
        for (const DemoFind* find : Finds())
            ids.push_back(find->serverId);
        return ids;
    }
};

TEST_F(SharedFindsTest, TheBeachMirrorsTheServer)
{
    List({Clam("a"), Clam("b", -70)});
    // A reference to the object itself, which turns false if the find is destroyed and built anew
    // under the same id.
    const Ref<DemoFind> second = Finds().at(1);
    List({Clam("b", -70), Clam("c", -65)});
    EXPECT_EQ(Shown(), (Ids{"b", "c"}));
    EXPECT_TRUE(second) << "a find that is listed again stays as it is";

    // For a find that lies on the beach the three messages mean the same. Each round ends by
    // putting "c" back, so the next starts from the same two finds.
    for (const char* leaves : {"gone", "held", "taken"}) {
        shore->Hear({.type = leaves, .k = -2, .id = "c"});
        EXPECT_EQ(Shown(), Ids{"b"}) << leaves;
        shore->Hear({.type = "put_back", .find = Clam("c")});
        LoadFinds();
        EXPECT_EQ(Shown(), (Ids{"b", "c"}));
    }
}

TEST_F(SharedFindsTest, AFindLiesInTheZoneThatTheServerNames)
{
    const Beach::BeachParams beach = Beach::BeachParams::Default();
    const float slope = Beach::BeachFunction::Slope(beach, -75);
    // Metres inland of the waterline for a find half way across its zone. 0.5 / slope is the
    // distance over which the sand rises by 0.5: at a slope of 0.1, "dry" would be 3.05 + 5 = 8.05
    // m inland. "other" is negative, so it lies to seaward, where the sand is 0.23 lower.
    const std::pair<std::string, float> inland[] = {
        {"wrack", 0.85f + 0.5f / slope}, {"dry", 3.05f + 0.5f / slope}, {"wet", 1.05f}, {"other", -0.23f / slope}};
    for (const auto& [zone, metres] : inland) {
        ShoreFind clam = Clam(zone);
        // The zone serves as the id too, so each round lists a new find. One listed again under
        // its old id would stay as it is.
        clam.zone = zone;
        List({clam});
        const Vec2 expected =
            Beach::BeachFunction::WaterlinePoint(beach, -75, false) - Beach::BeachFunction::Sea * metres;
        EXPECT_TRUE(Testing::Near(Flat(Finds().at(0)->restPos), expected, 0.05f)) << zone;
    }
}

TEST_F(SharedFindsTest, AnArrivalRisesOutOfTheSand)
{
    Wait(2);
    shore->Hear({.type = "arrived", .find = Clam("a")});
    // Stops at the first frame with a find, while it is still 0.05 below its place; a longer wait
    // would miss the start of the rise.
    ASSERT_TRUE(WaitUntil([] { return !Finds().empty(); }));
    const DemoFind& find = *Finds()[0];
    EXPECT_NEAR(find.Position().y, find.restPos.y - 0.05f, 0.001f);
    Wait(1.6f);
    EXPECT_EQ(find.Position(), find.restPos);
}

TEST_F(SharedFindsTest, OnlyARefusalTakesAFindFromTheHandAtAnyMoment)
{
    // Each step takes a find that was just picked up to another moment: 0.6 s is enough to finish
    // lifting, and putting back or keeping starts from there.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"lifting", [] {}},
        {"holding", [this] { Wait(0.6f); }},
        {"returning", [this] { Wait(0.6f), finds->PutBack(); }},
        {"keeping", [this] { Wait(0.6f), finds->Keep(); }},
    };
    int letGo = 0;
    // Counts only the changes to not holding. It is set to 0 in each round, so a find that is let
    // go twice would show.
    const Connection listening = finds->OnHoldingChanged.Connect([&](bool holding) { letGo += !holding; });
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        letGo = 0;
        List({Clam("a")});
        finds->PickUp(Finds().at(0));
        reach();
        Step(5);

        // The find leaves the list, is reported as taken, and another id is refused. None of these
        // may end the hold.
        shore->Hear({.type = "stretch", .k = -2});
        shore->Hear({.type = "taken", .k = -2, .id = "a"});
        shore->Hear({.type = "refused", .id = "b"});
        ASSERT_TRUE(finds->Busy());
        shore->Hear({.type = "refused", .id = "a"});
        // No frame has passed since the refusal, so the hand is emptied within Hear.
        EXPECT_FALSE(finds->Busy());
        Wait(1);
        EXPECT_EQ(Shown(), Ids{});
        EXPECT_EQ(letGo, 1);
        EXPECT_EQ(finds->applier->examineDistance, 0);
        // Even a find that was being kept when the refusal came must not reach the collection.
        EXPECT_EQ(PlayerCollection::Count(), 0);
    }
}

TEST_F(SharedFindsTest, AMessageWithoutAnIdTouchesNoFindOfThisDevice)
{
    // Lets the device deliver a find of its own soon, one that no server has named.
    finds->firstDelivery = 0;
    ASSERT_TRUE(WaitUntil([] { return !Finds().empty(); }, 90));
    const Ref<DemoFind> delivered = Finds()[0];
    // The id is empty in these messages. If it were simply compared with that of a find without a
    // server id, the two would match.
    for (const char* type : {"gone", "stretch", "arrived", "put_back"})
        shore->Hear({.type = type, .k = -2});
    Hold(*delivered);
    shore->Hear({.type = "refused"});
    Step();
    EXPECT_TRUE(delivered && finds->Holding());
}

TEST_F(SharedFindsTest, FindsThatCannotBeShownAreSkipped)
{
    // No id, a stretch other than the message's, an unknown asset and a position that is not a
    // number. The good one comes last, so a bad find must be skipped and not end the list.
    std::vector<ShoreFind> odd{Clam(""), Clam("elsewhere"), Clam("unknown"), Clam("nowhere", NAN), Clam("good")};
    odd[1].k = 40;
    odd[2].asset = "shell_unheard_of";
    List(odd);
    EXPECT_EQ(Shown(), Ids{"good"});

    // 3e38 is huge but still finite, so a check for NaN alone lets it through.
    std::vector<ShoreFind> flood{Clam("far", 3e38f)};
    for (int i = 0; i < 2000; ++i)
        flood.push_back(Clam(std::to_string(i)));
    shore->Hear({.type = "stretch", .k = -2, .finds = flood});
    // Read straight after the message, before any frame: 2001 finds must not become as many
    // objects at once.
    EXPECT_LT(Scene::ObjectCount(), 200u);
    List({});
    EXPECT_EQ(Shown(), Ids{});
}

using ClaimTest = Testing::WalkTest;

TEST_F(ClaimTest, AHeldFindIsClaimedAgainAndAgainAndGoesBackAsItCame)
{
    Testing::StandInServer server;
    server.Lay({.id = "a", .k = -2, .s = -75, .zone = "dry", .yaw = 33, .asset = "shell_clam_01"});
    shore->SetEnabled(false);
    shore->serverUrl = server.Url();
    shore->SetEnabled(true);
    // Puts the device's own finds off for so long that the only find on the beach is the server's.
    finds->serverWait = finds->firstDelivery = 1e6f;
    const auto step = [this] { Step(); };
    ASSERT_TRUE(Testing::Eventually([] { return !Finds().empty(); }, step));
    const auto watched = [&] { return server.Received("watch").back().stretches; };
    EXPECT_EQ(watched(), (std::vector{-4, -3, -2, -1, 0}));

    Hold(*Finds().at(0));
    Wait(110);
    finds->PutBack();
    ASSERT_TRUE(Testing::Eventually([&] { return !server.Received("put_back").empty(); }, step));
    // The first claim and two renewals in 110 s, so a claim is renewed after more than 36 s and at
    // most 55 s.
    EXPECT_EQ(server.Received("pick_up").size(), 3u);
    EXPECT_EQ(server.Received("put_back")[0].yaw, 33);

    StandAt(60, 6);
    // The watched stretches are two to either side of the walker's, so the window has moved from
    // around -2 to around 0.
    EXPECT_TRUE(Testing::Eventually([&] { return watched() == std::vector{-2, -1, 0, 1, 2}; }, step));
}

}  // namespace
}  // namespace Quillmarsh::Demo
