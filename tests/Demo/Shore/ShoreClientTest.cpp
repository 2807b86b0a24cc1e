/*
 * Runs a shore client against a test server and checks what passes between them. A test usually
 * brings the connection up with Connect, uses Until to wait for a condition, and then compares the
 * texts the server received, the ids its listeners heard or the lines in the log. Other tests cut
 * the connection, restart or quit at an awkward moment, because the connection's worker must
 * neither lose nor repeat anything then. The greeting test hands messages straight to Hear, and
 * the retry test asks ShoreWorker for its delays without any fixture.
 */
#include "Beach/Model/WorldClock.h"
#include "Demo/Shore/ShoreWorker.h"
#include "Engine/Core/Random.h"
#include "Support/ShoreTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace Demo;
using ShoreClientTest = ShoreTest;

TEST_F(ShoreClientTest, SaysHelloFirstAndSendsEveryKeyInOrder)
{
    // The expected list below has no "keep" in it: what is posted without a connection is dropped,
    // not queued for later.
    shore->Keep(1, "posted before there was a connection");
    Connect();
    shore->Watch({3, 4});
    ASSERT_TRUE(Until([&] { return server.ReceivedTexts().size() >= 2; }));

    const std::string player = ShoreClient::PlayerId();
    // Both messages end in the same keys. A key that a type has no use for is still written, with
    // its empty or zero value.
    const std::string rest = R"("prints":[],"code":"","x":0.0,"z":0.0,"s":0.0,"to":"","text":""})";
    const std::vector<std::string> expected = {
        R"({"type":"hello","player":")" + player + R"(","version":1,"k":0,"id":"","yaw":0.0,"stretches":[],)" + rest,
        R"({"type":"watch","player":"","version":1,"k":0,"id":"","yaw":0.0,"stretches":[3,4],)" + rest,
    };
    EXPECT_EQ(server.ReceivedTexts(), expected);

    EXPECT_EQ(player.size(), 16u);
    Restart();
    // The id has to survive both the restart and a differently seeded generator, so it cannot be
    // drawn afresh at each start.
    Random::Seed(99);
    EXPECT_EQ(ShoreClient::PlayerId(), player);
}

TEST_F(ShoreClientTest, HandsOnMessagesInOrderAndSkipsWhatIsNone)
{
    std::vector<std::string> heard;
    const Connection listening = shore->OnMessage.Connect([&](const auto& message) { heard.push_back(message.id); });
    Connect();
    for (const char* text : {R"({"type":"gone","id":"1"})", "{", R"({"type":"_closed"})", R"({"type":"?","id":"2"})"})
        server.Send(text);
    // The part before "é" is 7 bytes long and "é" takes two in UTF-8, so a cut at 8 falls inside
    // the letter. The pieces must be joined before the text is decoded.
    server.SendInFragments(R"({"id":"é"})", {8});

    ASSERT_TRUE(Until([&] { return heard.size() >= 3; }));
    // The broken text and "_closed" reach no listener, while an unknown type and a missing type
    // are both handed on.
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", "é"}));
    EXPECT_TRUE(shore->Ready());
}

TEST_F(ShoreClientTest, LosesNothingOfAFloodThatNoFrameHasTakenYet)
{
    constexpr int Flood = 2500;
    int heard = 0;
    // The count rises only if k is the number expected next. Were message 7 lost or late, the
    // count would stay at 7 and never reach Flood.
    const Connection listening = shore->OnMessage.Connect([&](const auto& message) { heard += message.k == heard; });
    Connect();
    for (int k = 0; k < Flood; ++k)
        server.Send(fmt::format(R"({{"k":{}}})", k));
    EXPECT_EQ(Sent("hello").size(), 1u) << "sending goes on while reading waits";
    EXPECT_TRUE(Until([&] { return heard == Flood; }));
}

TEST_F(ShoreClientTest, EveryGreetingSetsTheClockIfItsTimeIsADate)
{
    int greetings = 0;
    const Connection listening = shore->OnReady.Connect([&] { ++greetings; });
    // The first two times are plausible and each sets the clock, so the later one, StartUtc + 500,
    // stands. The other four leave the clock alone but still count as greetings.
    for (const double serverTime : {StartUtc - 7, StartUtc + 500, 0.0, 12.0, StartUtc * 1000, 1e300})
        shore->Hear({.type = "beach", .beach_id = "{}", .seed = 5, .server_time = serverTime});

    EXPECT_NEAR(Beach::WorldClock::Now(), StartUtc + 500, 1e-3);
    EXPECT_EQ(greetings, 6);
    EXPECT_EQ(log.Count("[Shore] on the shared beach '{}' (seed 5) as " + shore->Player()), 1);
}

TEST_F(ShoreClientTest, ReconnectsWhenTheServerIsBack)
{
    Connect();
    server.GoAway();
    // The loss must have been noticed before the post, or the post could still go to the old
    // connection.
    ASSERT_TRUE(Until([&] { return !shore->Ready(); }));
    shore->Keep(1, "posted while the server was away");
    server.Resume();
    ASSERT_TRUE(Until([&] { return shore->Ready(); }));

    EXPECT_TRUE(Sent("keep").empty());
    EXPECT_EQ(server.Received("hello").size(), 2u);
    EXPECT_EQ(log.Count("[Shore] connection lost; reconnecting"), 1);
    EXPECT_EQ(log.Count("[Shore] " + server.Url() + ": ReceiveError: "), 1);
    EXPECT_EQ(log.Count("[Shore] on the shared beach 'stand-in'"), 2);
}

TEST(ShoreClientRetries, BackOffToAQuarterOfAMinute)
{
    // The delay doubles from one second with each failed try: 1, 2, 4, 8. The next would be 16 and
    // is held at 15.
    for (int waits = 0; const int seconds : {1, 2, 4, 8, 15, 15, 15})
        EXPECT_EQ(ShoreWorker::RetryDelay(waits++).count(), seconds);
}

TEST_F(ShoreClientTest, AnOldWorkerDoesNotDisturbANewConnection)
{
    Connect();
    shore->SetEnabled(false);
    EXPECT_FALSE(shore->Ready());
    Connect();
    EXPECT_EQ(Sent("hello").size(), 2u);
    // One more frame lets a late report from the first worker arrive before the new connection is
    // checked.
    Step();
    EXPECT_TRUE(shore->Ready());
    EXPECT_EQ(log.Count("connection lost") + log.Count("Error"), 0);
}

TEST_F(ShoreClientTest, WhatIsPostedJustBeforeQuittingStillArrives)
{
    Connect();
    shore->Keep(1, "the last find");
    // The test runs no frame of its own between the post and the restart, so shutting down has to
    // see the message out.
    Restart();
    EXPECT_TRUE(Eventually([&] { return server.Received("keep").size() == 1; }));
}

TEST_F(ShoreClientTest, QuittingDoesNotWaitForAStalledHandshake)
{
    server.StallHandshakes();
    shore->SetEnabled(true);
    // Once the server has counted a knock, the client is waiting inside the handshake, which is
    // the state to quit from.
    ASSERT_TRUE(Until([&] { return server.Knocks() == 1; }));

    const auto quitAt = std::chrono::steady_clock::now();
    shore->Destroy();
    Step();
    // No measure of speed: this only tells a cancelled handshake from one left to run into its time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, std::chrono::seconds(10));
    EXPECT_EQ(log.Count("Error"), 0);
}

}  // namespace
}  // namespace Quillmarsh::Testing
