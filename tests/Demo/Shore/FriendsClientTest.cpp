/*
 * Checks the list of friends against the test server, and the names that the device keeps for
 * them. Requests are answered later through OnAdded, OnRefused and OnChanged, so the tests run
 * frames until the expected state is there. Names go through Preferences alone and need no
 * connection.
 */
#include "Demo/Shore/FriendsClient.h"

#include "Engine/Platform/Preferences.h"
#include "Support/ShoreTest.h"

namespace Quillmarsh::Testing {
namespace {

using Demo::FriendsClient;
using Words = std::vector<std::string>;
using FriendsClientTest = ShoreTest;

FriendsClient& AddFriends()
{
    return Scene::Create("Friends").Add<FriendsClient>();
}

TEST_F(FriendsClientTest, AddsAndRemovesFriendsAndPassesOnRefusals)
{
    server.KnowCode("abc-123");
    Connect();
    FriendsClient& friends = AddFriends();
    Words answers;
    friends.OnAdded.Listen(friends, [&](const std::string& code) { answers.push_back("added " + code); });
    friends.OnRefused.Listen(friends, [&](const std::string& reason) { answers.push_back(reason); });
    ASSERT_TRUE(Until([&] { return friends.MyCode() == "AAA-001"; }));

    // Four codes but three answers: the blank one is dropped silently, and the spaces around the
    // last are trimmed off.
    for (const char* code : {"   ", "AAA-001", "ZZZ-999", "  abc-123 "})
        friends.Add(code);
    ASSERT_TRUE(Until([&] { return friends.Codes() == Words{"abc-123"}; }));
    EXPECT_EQ(answers, (Words{"self", "unknown", "added abc-123"}));

    friends.Remove("abc-123");
    EXPECT_TRUE(Until([&] { return friends.Codes().empty(); }));
}

TEST_F(FriendsClientTest, AsksAgainAfterEveryGreeting)
{
    FriendsClient& friends = AddFriends();
    int changes = 0;
    friends.OnChanged.Listen(friends, [&] { ++changes; });
    Connect();
    // One greeting brings two changes. After the connection is cut the client connects again by
    // itself, and the new greeting brings two more.
    ASSERT_TRUE(Until([&] { return changes == 2; }));
    server.CloseConnections();
    EXPECT_TRUE(Until([&] { return changes == 4; }));
}

TEST_F(FriendsClientTest, KeepsNamesOnTheDeviceCutByCharacter)
{
    // Saved text that cannot be read must count as no names, and be replaced by the next save.
    Preferences::SetText("qm.friendNames", "not JSON");
    FriendsClient& before = AddFriends();
    before.SetName("ABC-123", "first thought");
    // Trimmed, then cut to 24 characters. Counted in bytes the cut would come earlier, as Å, å and
    // Ö take two each in UTF-8.
    before.SetName("ABC-123", "  Åsa från Öland vid Östersjön ");
    before.SetName("XYZ-789", "Ben");
    // A blank name removes the row, so XYZ-789 is missing from the saved text.
    before.SetName("XYZ-789", " ");
    // The family is one visible character made of five code points: 23 + 5 = 28 is over 24, so all
    // of it goes instead of leaving one member behind.
    before.SetName("DEF-456",
                   std::string(23, 'n') + "\U0001f468\u200d\U0001f469\u200d\U0001f467");  // no part of a family

    Restart();
    EXPECT_EQ(
        Preferences::GetText("qm.friendNames"),
        R"({"rows":[{"code":"ABC-123","name":"Åsa från Öland vid Öster"},{"code":"DEF-456","name":"nnnnnnnnnnnnnnnnnnnnnnn"}]})");
    const FriendsClient& after = AddFriends();
    EXPECT_EQ(after.Label("ABC-123"), "Åsa från Öland vid Öster");
    // Codes are compared with their case, and a code without a name is its own label.
    EXPECT_EQ(after.Label("abc-123"), "abc-123");
}

}  // namespace
}  // namespace Quillmarsh::Testing
