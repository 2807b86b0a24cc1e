/*
 * Drives a Python server in a child process, with one line of JSON each way for a call. The
 * methods send their name and arguments through `Call` and block for the answer, so by the time
 * one returns the script has dealt with it. If the child has ended, the call throws.
 */
#include "Support/StandInServer.h"

#include "Engine/Core/Json.h"
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {
namespace {

/// Debian's packaged modules are seen by its own interpreter only.
constexpr const char* Python = "/usr/bin/python3";

/// Calls a method of the script's `Controls`, and waits until it is done.
template <class... Args>
Json Call(ChildProcess& process, const char* method, const Args&... args)
{
    // The method's name comes first in the array, and its arguments follow in order. An answer is
    // read even for methods that return nothing, or the next call would take it for its own.
    process.WriteLine(JsonText(Json::array({method, ToJson(args)...})));
    const std::optional<std::string> answer = process.ReadLine();
    if (!answer) throw std::runtime_error("the stand-in server has ended");
    return Json::parse(*answer);
}

}  // namespace

// `_process` is declared before `_url`, so the child exists when the initializer of `_url` asks it
// for the address.
StandInServer::StandInServer(const Path& certificate)
    : _process({Python, SourceFolder() / "tests/Support/stand_in_server.py", certificate}), _url(Call(_process, "url"))
{}

std::string StandInServer::Offer(const Path& file)
{
    return Call(_process, "offer", file.string());
}

void StandInServer::Lay(const Demo::ShoreFind& find)
{
    Call(_process, "lay", find);
}

void StandInServer::Write(const Demo::ShoreNote& note)
{
    Call(_process, "write", note);
}

void StandInServer::KnowCode(const std::string& code)
{
    Call(_process, "know_code", code);
}

void StandInServer::Send(const std::string& text)
{
    // Without cuts the text stays in one piece.
    SendInFragments(text, {});
}

void StandInServer::SendInFragments(const std::string& text, const std::vector<std::size_t>& cuts)
{
    Call(_process, "send", text, cuts);
}

void StandInServer::GoAway()
{
    Call(_process, "go_away");
}

void StandInServer::StallHandshakes()
{
    Call(_process, "stall_handshakes");
}

void StandInServer::FallSilent()
{
    Call(_process, "fall_silent");
}

void StandInServer::Resume()
{
    Call(_process, "resume");
}

void StandInServer::CloseConnections()
{
    Call(_process, "close_connections");
}

std::vector<std::string> StandInServer::ReceivedTexts()
{
    return Call(_process, "received");
}

std::vector<Demo::OutgoingMessage> StandInServer::Received(std::string_view type)
{
    std::vector<Demo::OutgoingMessage> messages;
    for (const std::string& text : ReceivedTexts()) {
        // The script is asked for everything, and the type is picked out here. A text that does
        // not parse fails the test, but the loop goes on, so the messages after it are still
        // returned.
        const auto message = ReadRecordStrictly<Demo::OutgoingMessage>(text);
        EXPECT_TRUE(message) << text;
        if (message && message->type == type) messages.push_back(*message);
    }
    return messages;
}

int StandInServer::Knocks()
{
    return Call(_process, "knocks");
}

}  // namespace Quillmarsh::Testing
