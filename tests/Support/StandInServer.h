#pragma once

#include "Demo/Shore/ShoreMessages.h"
#include "Engine/Core/Files.h"
#include "Support/ChildProcess.h"
#include "Support/Eventually.h"

namespace Quillmarsh::Testing {

/// A small shared beach on real loopback ports, in a process of its own (stand_in_server.py). It greets, deals the
/// finds laid on it, settles claims, and relays prints, notes and friendships; a test can also make it misbehave.
///
///     StandInServer server;
///     server.Lay({.id = "f1", .k = 10, .s = 505, .zone = "dry", .asset = "shell_clam_01"});
///     shore.serverUrl = server.Url();
///     ASSERT_TRUE(Eventually([&] { return !server.Received("keep").empty(); }, [&] { Step(); }));
///
/// Players get the friend codes "AAA-001", "AAA-002" and so on, in the order of their first "hello".
class StandInServer {
public:
    /// With a PEM file that holds a certificate and its key, it speaks wss.
    explicit StandInServer(const Path& certificate = {});

    const std::string& Url() const { return _url; }
    /// Offers a file over HTTP, and returns its address.
    std::string Offer(const Path& file);

    /// Puts a find on the beach. Those who watch its stretch see the tide bring it.
    void Lay(const Demo::ShoreFind& find);
    /// Puts a note on the beach, for whoever watches its stretch now or later.
    void Write(const Demo::ShoreNote& note);
    /// Makes a code one that can be added as a friend.
    void KnowCode(const std::string& code);

    /// Sends any text to everyone who is connected.
    void Send(const std::string& text);
    /// The same as one message in several frames, cut at these byte offsets.
    void SendInFragments(const std::string& text, const std::vector<std::size_t>& cuts);

    /// Cuts every connection, and each new one, until `Resume`.
    void GoAway();
    /// Lets new connections in but leaves their handshake unanswered, until `Resume`.
    void StallHandshakes();
    /// Reads on, but neither greets nor answers until `Resume`, when it catches up in order.
    void FallSilent();
    void Resume();
    /// Ends every connection in good order.
    void CloseConnections();

    /// All that any player has sent, oldest first.
    std::vector<std::string> ReceivedTexts();
    std::vector<Demo::OutgoingMessage> Received(std::string_view type);
    /// How many handshakes have been begun.
    int Knocks();

private:
    ChildProcess _process;
    std::string _url;
};

}  // namespace Quillmarsh::Testing
