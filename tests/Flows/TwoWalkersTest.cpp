/*
 * Runs a second game next to this one, both on the same server, and checks what each sees of the
 * other's deeds. This game is driven directly, the other by text commands, and its state comes
 * back as JSON. Neither moves the other's time, so a test has to wait on the side where the change
 * is due: Until steps this game, UntilOther the second one. The server settles who gets a find
 * that both reach for.
 */
#include "Beach/Ground/Footprints.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Flows/SharedBeachFlow.h"
#include "Support/OtherGame.h"

namespace Quillmarsh::Testing {
namespace {

/// This game and another, both within reach of the whelk.
class TwoWalkers : public SharedBeachFlow {
protected:
    void SetUp() override
    {
        // GoogleTest skips the body of a test after a fatal failure in SetUp, so the tests can
        // count on the whelk lying on both beaches.
        ASSERT_NO_FATAL_FAILURE(Join());
        other.Run("screen 800 370");
        other.Run("seed 2");
        other.Run("server {}", server.Url());
        other.Run("clock {}", StartUtc);
        other.Run("start");
        // Setting the clock runs a frame in which no game time passes.
        ASSERT_TRUE(Eventually([&] { return other.Run("state")["ready"]; }, [&] { other.Run("clock {}", StartUtc); }));
        other.Run("stand {} {} 200 40", WhelkAt + 2, WhelkInland());
        other.Run("press Begin");
        other.Run("wait 1.6");
        ASSERT_TRUE(UntilOther([&] { return !OthersWhelk().is_null(); }));
    }

    [[nodiscard]] bool UntilOther(const std::function<bool()>& condition)
    {
        // Each round plays 0.05 seconds of the other game between two checks; this game stands
        // still meanwhile.
        return Eventually(condition, [&] { other.Run("wait 0.05"); });
    }

    /// Null unless it lies on the other's beach.
    Json OthersWhelk()
    {
        // The find returned is a copy from one moment, so ask again after either side has acted.
        const Json state = other.Run("state");
        for (const Json& find : state["finds"])
            if (find["serverId"] == "whelk") return find;
        return nullptr;
    }

    void OtherPicksUp()
    {
        // Throws if the whelk does not lie on the other's beach, since null has no screen point to
        // tap.
        const Json point = OthersWhelk().at("screen");
        other.Run("tap {} {}", point.at(0).get<float>(), point.at(1).get<float>());
        other.Run("wait 1.2");
    }

    OtherGame other;
};

TEST_F(TwoWalkers, SeeTheSameFindWhichLeavesOneBeachWhenTheOtherTakesIt)
{
    const Json theirs = OthersWhelk();
    EXPECT_EQ(theirs["asset"], Shown("whelk")->asset);
    EXPECT_TRUE(
        Near(Flat(Shown("whelk")->Position()), Vec2(theirs["x"].get<float>(), theirs["z"].get<float>()), 0.05f));

    PickUp(*Shown("whelk"));
    ASSERT_TRUE(UntilOther([&] { return OthersWhelk().is_null(); }));
    LetGo("PutBack");
    ASSERT_TRUE(UntilOther([&] { return !OthersWhelk().is_null(); }));

    OtherPicksUp();
    other.Run("press Keep");
    other.Run("wait 1");
    EXPECT_TRUE(Until([] { return !Shown("whelk"); }));
    EXPECT_TRUE(UntilServerHas("keep"));
    EXPECT_EQ(other.Run("state")["collection"], 1);
    EXPECT_EQ(Demo::PlayerCollection::Count(), 0);
}

TEST_F(TwoWalkers, InARaceTheRefusedOneLetsGo)
{
    // Messages still arrive but get no answer. The other's claim is seen to arrive before this
    // game reaches for the whelk, which settles who is first, and both learn it after Resume.
    server.FallSilent();
    OtherPicksUp();
    ASSERT_TRUE(UntilServerHas("pick_up"));
    PickUp(*Shown("whelk"));
    server.Resume();

    ASSERT_TRUE(Until([] { return !Finds().Busy(); }));
    game.Wait(1);
    EXPECT_FALSE(Shown("whelk"));
    // The find has left the hand, and so the button to keep it must be gone too.
    EXPECT_FALSE(game.Press("Keep"));
    EXPECT_EQ(log.Count("[Shore] shell_whelk_01 was taken by someone else first"), 1);
    other.Run("live 0.2");
    EXPECT_EQ(other.Run("state")["held"], "shell_whelk_01");
}

TEST_F(TwoWalkers, SeeEachOthersPrints)
{
    // A reference to the live list, which is why the wait below sees it grow.
    const auto& prints = Scene::First<Beach::Footprints>()->Prints();
    ASSERT_TRUE(prints.empty());
    other.Run("stand {} {} 20 20", WhelkAt + 2, WhelkInland());
    other.Run("tap 400 185");
    other.Run("wait 10");

    ASSERT_TRUE(Until([&] { return prints.size() >= 8; }));
    const Demo::OutgoingMessage first = server.Received("steps").at(0);
    EXPECT_EQ(first.k, Stretch);
    // Compared exactly: the prints are sent as pairs of x and z and must arrive unchanged.
    EXPECT_EQ(Flat(prints[0].pos), Vec2(first.prints.at(0), first.prints.at(1)));
    EXPECT_NEAR(prints[0].yaw * Rad2Deg, 20, 1);
    // Left and right have opposite signs, so two prints in a row must come from different feet.
    EXPECT_EQ(prints[0].side, -prints[1].side);
}

}  // namespace
}  // namespace Quillmarsh::Testing
