#include "Engine/Net/WebSocket.h"

#include "Support/Helpers.h"
#include "Support/StandInServer.h"

namespace Quillmarsh::Testing {
namespace {

using namespace std::chrono_literals;

/// Connects, and waits until the server knows of it.
void Join(WebSocket& socket, StandInServer& server)
{
    const Result<> connected = socket.Connect(server.Url());
    ASSERT_TRUE(connected) << connected.Reason();
    ASSERT_TRUE(socket.Send(R"({"type":"ignored"})"));
    ASSERT_TRUE(Eventually([&] { return !server.ReceivedTexts().empty(); }));
}

Result<std::optional<std::string>> Next(WebSocket& socket)
{
    // Long enough for a slow machine; a message that arrives ends the wait early.
    return socket.Receive(WebSocket::Clock::now() + 60s);
}

std::string KindOfFailure(const std::string& url)
{
    const std::string reason = WebSocket({}).Connect(url).Reason();
    // A reason such as "TlsError: ..." becomes "TlsError"; one without a colon is kept whole.
    return reason.substr(0, reason.find(':'));
}

/// A self-signed certificate for `host`, with its key.
Path MakeCertificate(const TempFolder& folder, const std::string& host)
{
    const Path file = folder / (host + ".pem");
    ChildProcess tool({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=" + host, "-addext",
                       "subjectAltName=DNS:" + host, "-keyout", file, "-out", file});
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(tool.Finish(), 0);
    return file;
}

TEST(WebSocketClient, JoinsFragmentsThatSplitACharacter)
{
    StandInServer server;
    WebSocket socket({});
    // A failed ASSERT in Join returns only from Join, so the test has to stop itself here.
    ASSERT_NO_FATAL_FAILURE(Join(socket, server));
    // The deadline has already come, so this looks for a message without waiting for one.
    const auto nothing = socket.Receive(WebSocket::Clock::now());
    EXPECT_TRUE(nothing && !*nothing);

    // The "é" takes bytes 16383 and 16384, and the first cut at 16384 falls between them. Neither
    // fragment is valid UTF-8 by itself, so the text can only be judged once joined. Its 40000
    // bytes arrive as 16384, 16384 and 7232.
    const std::string text = std::string(16'383, 'a') + "é" + std::string(23'615, 'z');
    server.SendInFragments(text, {16'384, 32'768});
    const auto received = Next(socket);
    EXPECT_TRUE(received && *received == text);

    server.CloseConnections();
    const auto closed = Next(socket);
    EXPECT_TRUE(closed && !*closed);
    EXPECT_FALSE(socket.IsOpen());
}

TEST(WebSocketClient, FailsOnAMessageThatIsTooLong)
{
    StandInServer server;
    WebSocket socket({});
    ASSERT_NO_FATAL_FAILURE(Join(socket, server));
    server.Send(std::string(WebSocket::MaxMessageBytes + 1, ' '));
    EXPECT_TRUE(Next(socket).Reason().starts_with("ReceiveError"));
    EXPECT_FALSE(socket.IsOpen());
}

TEST(WebSocketClient, SaysWhyItCouldNotConnect)
{
    StandInServer server;
    // The cases go through the stages of connecting: reading the address, reaching the port, the
    // handshake. The last one speaks TLS to a server that does not.
    const std::pair<std::string, std::string> cases[] = {
        {"no address", "AddressError"},
        {"http://127.0.0.1/", "AddressError"},
        {"ws:///v2/ws", "AddressError"},
        {"ws://127.0.0.1:1", "ConnectError"},
        {server.Url() + "/elsewhere", "HandshakeError"},
        {"wss" + server.Url().substr(2), "TlsError"},
    };
    for (const auto& [url, kind] : cases)
        EXPECT_EQ(KindOfFailure(url), kind) << url;
}

TEST(WebSocketClient, WantsATrustedCertificateThatNamesTheHost)
{
    const TempFolder folder;
    const Path fitting = MakeCertificate(folder, "localhost");
    const Path foreign = MakeCertificate(folder, "elsewhere.example");
    StandInServer honest(fitting);
    StandInServer impostor(foreign);

    // OpenSSL takes its trusted certificates from the file named here. The honest server now fails
    // because its certificate is not trusted, and the impostor because its certificate, though
    // trusted, names another host.
    setenv("SSL_CERT_FILE", foreign.c_str(), 1);
    EXPECT_EQ(KindOfFailure(honest.Url()), "TlsError");
    EXPECT_EQ(KindOfFailure(impostor.Url()), "TlsError");

    setenv("SSL_CERT_FILE", fitting.c_str(), 1);
    WebSocket socket({});
    Join(socket, honest);
    // The variable belongs to the whole process and would otherwise reach later tests, after the
    // folder it points into has gone.
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace Quillmarsh::Testing
