#include "Demo/Finds/DemoFinds.h"
#include "Demo/Sand/SandWriting.h"
#include "Demo/Shore/FriendsClient.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/FriendLink.h"
#include "Engine/Scene/Scene.h"
#include "Screens.h"
#include "Support/GameTest.h"
#include "Support/StandInServer.h"

#include <gmock/gmock.h>

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;
using Drive::VisibleTexts;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* Offline = "Friends need the shared beach: no connection just now";
constexpr const char* Offer = "Add ABC-123 as a friend? Tap Add.";

class FriendsScreen : public GameTest {
protected:
    FriendsScreen()
    {
        // The address has to be in place before a test starts the game.
        game.server = server.Url();
        server.KnowCode("ABC-123");
    }

    // Looked up at each call, because a restart in the middle of a test replaces the scene and
    // would leave a kept reference dangling.
    static FriendsClient& Friends() { return *Scene::First<FriendsClient>(); }

    [[nodiscard]] bool Soon(const std::function<bool()>& condition)
    {
        return Eventually(condition, [this] { game.Step(); });
    }

    [[nodiscard]] bool SoonShows(const std::string& text)
    {
        // The whole text must match; a part of a longer one does not count.
        return Soon([&] { return std::ranges::count(VisibleTexts(), text) > 0; });
    }

    /// Waits until the server's answers to all that has been asked so far have been heard.
    void CatchUp(std::size_t listsAskedFor)
    {
        ASSERT_TRUE(Soon([&] { return server.Received("friends").size() >= listsAskedFor; }));
        // The refusal serves as a marker: it is sent after the requests have arrived, so once its
        // notice shows, earlier answers have been heard too. The friends screen must be open to
        // show it.
        server.Send(R"({"type":"friend_refused","reason":"self"})");
        ASSERT_TRUE(SoonShows("That's your own code"));
    }

    void OpenFriends()
    {
        StartWalk();
        ASSERT_TRUE(Soon([] { return !Friends().MyCode().empty(); }));
        // Counted before the screen opens, because connecting or an earlier launch may have asked
        // already. One more request than this is the screen's own.
        const std::size_t asked = server.Received("friends").size();
        Press("Collection");
        Press("Friends");
        CatchUp(asked + 1);
    }

    void AddFriend()
    {
        Press("AddCode");
        // The field drops the exclamation mark and puts the letters in capitals, which gives
        // ABC-123, the code that the server knows. Remove appears once the friend is listed.
        game.Type("abc-12!3");
        Press("Add");
        ASSERT_TRUE(SoonShows("Remove"));
    }

    StandInServer server;
};

TEST_F(FriendsScreen, AFriendIsAddedNamedAndRemovedByTypingAndTapping)
{
    OpenFriends();
    Press("ShareCode");
    // The link carries the code without its dash, AAA001 for AAA-001, and the closing quote makes
    // sure that nothing follows it.
    EXPECT_EQ(log.Count(fmt::format("my friend code is AAA-001 https://{}/f/AAA001\"", FriendSite)), 1);

    AddFriend();
    EXPECT_TRUE(SoonShows("ABC-123 added: you can leave each other messages in the sand"));
    EXPECT_THAT(VisibleTexts(), Contains("their code")) << "the field is empty again";
    Press("Name");
    game.Type("Zoë");

    OpenFriends();  // on the next launch, after quitting in the middle of typing
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Zoë", "ABC-123"}));
    Press("Remove");
    EXPECT_THAT(VisibleTexts(), Contains("Sure?"));
    // The first tap only asks. Nothing may reach the server until the second.
    EXPECT_THAT(server.Received("remove_friend"), IsEmpty());
    Press("Remove");
    EXPECT_THAT(VisibleTexts(), Contains("Zoë removed"));
    EXPECT_TRUE(Soon([] { return Friends().Codes().empty(); }));
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("None yet.")));
}

TEST_F(FriendsScreen, ANewListKeepsTheNameBeingTypedAndForgetsAFirstTapOnRemove)
{
    OpenFriends();
    AddFriend();
    Press("Name");
    game.Type("Ann");
    // Eight codes are two more than the list has rows for: ABC-123 and B to F are shown, while G
    // and H become "and two more".
    server.Send(R"({"type":"friends","codes":["ABC-123","B","C","D","E","F","G","H"]})");
    ASSERT_TRUE(SoonShows("and two more"));
    EXPECT_THAT(VisibleTexts(), Contains("Ann"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("G")));

    // With several rows the button needs its row's name in front; with one friend left, plain
    // Remove is enough.
    Press("Friend ABC-123/Remove");
    server.Send(R"({"type":"friends","codes":["ABC-123"]})");
    ASSERT_TRUE(Soon([] { return Friends().Codes().size() == 1; }));
    // This would be the second tap, but the new list has made the row forget the first, so it asks
    // again.
    Press("Remove");
    EXPECT_THAT(VisibleTexts(), Contains("Sure?"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Ann removed")));
}

// Remove claims nothing that it could not send; Add waits for an answer that cannot come.
TEST_F(FriendsScreen, WithoutAConnectionRemoveSaysSoAndAddWaits)
{
    OpenFriends();
    AddFriend();
    server.GoAway();
    // The client must have noticed the loss first, or the taps would be handled as if still
    // connected.
    ASSERT_TRUE(Soon([] { return !Friends().Online(); }));
    Press("Remove");
    Press("Remove");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({Offline, "ABC-123"}));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Sure?")));

    // Called directly, as the server is gone. It leaves an old refusal behind, which the next Add
    // has to clear while it waits.
    Friends().OnRefused("unknown");
    Press("AddCode");
    game.Type("xyz789");
    Press("Add");
    game.Wait(1);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"…", "XYZ789"}));
    EXPECT_THAT(VisibleTexts(), Not(Contains("No one has that code: check it and try again")));
}

TEST_F(FriendsScreen, ALinkThatArrivesBeforeBeginIsOfferedAfterItAndAddsNobodyByItself)
{
    game.Link(FriendLink("abc123"));
    Start();
    ASSERT_TRUE(Soon([] { return Friends().Online(); }));
    // A link of the same form from another site must not take the place of the one that is
    // waiting.
    game.Link("https://elsewhere.example/f/xyz789");
    EXPECT_THAT(VisibleTexts(), Not(Contains(Offer)));

    Press("Begin");
    game.Wait(1.5);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({Offer, "ABC-123"}));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Collection")));
    // Opening the link fills in the code, but nothing is sent until the player taps Add.
    EXPECT_THAT(server.Received("add_friend"), IsEmpty());

    Press("Add");
    EXPECT_TRUE(SoonShows("Remove"));
    Press("Close");
    EXPECT_THAT(VisibleTexts(), Contains("Your finds"));
}

TEST_F(FriendsScreen, ALinkOpensTheOverlayAgainWhileItIsLessThanHalfShown)
{
    OpenFriends();
    Press("Close");
    const std::size_t asked = server.Received("friends").size();
    ASSERT_TRUE(game.Press("Friends"));
    game.Link(FriendLink("ABC-123"));
    game.Step(2);
    // One request comes from the button and one from the link, which shows that the link opened
    // the overlay anew.
    EXPECT_TRUE(Soon([&] { return server.Received("friends").size() >= asked + 2; }))
        << "each opening asks for the list";
    EXPECT_TRUE(SoonShows(Offer));
}

TEST_F(FriendsScreen, OpenedByALinkOverTheBoxItClosesToTheBox)
{
    StartWalk();
    Press("Collection");
    Press("Box");
    game.Link(FriendLink("ABC-123"));
    game.Wait(0.5);
    EXPECT_THAT(VisibleTexts(), Contains(Offer));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Edit")));

    Press("Close");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Back", "Edit", "Share", "Tap a compartment to put a find in it"));
}

TEST_F(FriendsScreen, WithTheWritingScreenALongPressLeadsToWordsInTheSandForAFriend)
{
    OpenFriends();
    AddFriend();
    // The first Close leaves the friends for the shelf, the second leaves the shelf for the beach.
    Press("Close");
    Press("Close");
    const Vec2 sand = Vec2(game.screen) * Vec2(0.5f, 0.2f);
    game.Hold(sand, 1);
    EXPECT_FALSE(game.Press("Write")) << "the game has no such screen";

    Start();
    Scene::Find("Interface")->Destroy();
    // Lets the old interface go before another of the same name is made, this time with the
    // writing screen switched on.
    game.Step();
    Scene::Create("Interface").Add<DemoUI>(true).finds = Scene::First<DemoFinds>();
    ASSERT_TRUE(Soon([] { return !Friends().Codes().empty(); }));
    Scene::First<DemoUI>()->BeginImmediately();
    game.Hold(sand, 1);
    // The first Write opens the form; the one after the words sends them.
    Press("Write");
    EXPECT_THAT(VisibleTexts(), Contains("Write a few words"));

    Press("Words");
    game.Type("see you at low water");
    Press("Write");
    ASSERT_TRUE(SoonShows("Written in the sand for ABC-123"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Write")));
    EXPECT_EQ(Scene::First<SandWriting>()->Showing(), 1);
    const auto written = server.Received("write");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].to, "ABC-123");
    EXPECT_EQ(written[0].text, "see you at low water");
}

}  // namespace
}  // namespace Quillmarsh::Testing
