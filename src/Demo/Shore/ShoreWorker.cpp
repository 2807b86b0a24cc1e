/*
 * Runs the connection on its own thread: connect, say hello, then take turns at sending and
 * receiving until the socket closes or a stop is asked for, and try again after a pause. The
 * game's thread touches two queues, an outbox of texts and an inbox of parsed messages, both
 * guarded by one mutex. Openings and closings enter the inbox like the server's messages, so the
 * game hears everything in order.
 */
#include "Demo/Shore/ShoreWorker.h"

#include "Engine/Core/Log.h"

#include <condition_variable>
#include <utility>

namespace Quillmarsh::Demo {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds RetryDelays[] = {1s, 2s, 4s, 8s, 15s};
constexpr auto SendEvery = 30ms;

// Reading pauses while this much waits, so that a flood holds up the server and not the game.
constexpr std::size_t MostMessagesWaiting = 1000;
constexpr std::size_t MostBytesWaiting = WebSocket::MaxMessageBytes;

// Nothing notifies the condition and its test stays false, so the wait ends when the time is up or
// a stop is requested. A plain thread sleep would hold up a stop for as long as 15 seconds.
void Sleep(std::chrono::milliseconds time, const std::stop_token& stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace

// The thread may enter Run before the constructor returns, so the members that Run uses must be
// declared before `_thread`.
ShoreWorker::ShoreWorker(std::string url, std::string player)
    : _url(std::move(url)), _player(std::move(player)), _thread([this](const std::stop_token& stop) { Run(stop); })
{}

std::chrono::seconds ShoreWorker::RetryDelay(int waits)
{
    return RetryDelays[std::min<std::size_t>(waits, std::size(RetryDelays) - 1)];
}

void ShoreWorker::Run(const std::stop_token& stop)
{
    try {
        for (int waits = 0; !stop.stop_requested(); ++waits) {
            // Failed attempts wait 1, 2, 4, 8 and then 15 seconds each time. One that opened
            // starts the count again, so a lost connection is retried after 1 second.
            if (Attempt(stop)) waits = 0;
            Sleep(RetryDelay(waits), stop);
        }
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program. Here it ends the
        // retries instead, and the game is told of the closing if it had been told of an opening.
        Log::Error("[Shore] stopped: {0}", error.what());
        if (_open.exchange(false)) Deliver({.type = std::string(ClosedType)});
    }
}

bool ShoreWorker::Attempt(const std::stop_token& stop)
{
    Log::Info("[Shore] connecting to {}", _url);
    WebSocket socket(stop);
    Result<> outcome = socket.Connect(_url);
    if (outcome) {
        _open = true;
        Deliver({.type = std::string(OpenedType)});
        outcome = Converse(socket, stop);
    }
    if (!outcome && !stop.stop_requested()) Log::Info("[Shore] {}: {}", _url, outcome.Reason());

    // Reads and clears the flag in one step, which pairs each opening with one closing.
    const bool opened = _open.exchange(false);
    if (opened) Deliver({.type = std::string(ClosedType)});
    return opened;
}

Result<> ShoreWorker::Converse(WebSocket& socket, const std::stop_token& stop)
{
    // Sent directly and not through the outbox, so it goes ahead of anything queued.
    Result<> outcome = socket.Send(WriteMessage({.type = "hello", .player = _player}));
    while (outcome && socket.IsOpen()) {
        // Asked before sending, so that whatever was posted before the stop goes out: a keep, the last taps.
        const bool stopping = stop.stop_requested();
        outcome = SendOutbox(socket);
        if (stopping)
            socket.Close();
        else if (outcome)
            outcome = FillInbox(socket, stop);
    }
    return outcome;
}

Result<> ShoreWorker::SendOutbox(WebSocket& socket)
{
    // The lock is held while a text is taken, not while it is sent, so a slow network does not
    // hold up the game's calls to Send.
    while (std::optional<std::string> text = NextToSend())
        if (Result<> sent = socket.Send(std::move(*text)); !sent) return sent;
    return {};
}

Result<> ShoreWorker::FillInbox(WebSocket& socket, const std::stop_token& stop)
{
    // Receiving lasts about 30 milliseconds at a time, which bounds how long a newly posted
    // message waits for its turn.
    const auto until = WebSocket::Clock::now() + SendEvery;
    while (!InboxFull()) {
        const Result<std::optional<std::string>> received = socket.Receive(until);
        if (!received) return Failure{received.Reason()};
        const std::optional<std::string>& text = *received;
        // No text means that the time ran out, which is no failure.
        if (!text) return {};
        if (std::optional<IncomingMessage> message = ReadMessage(*text)) Deliver(std::move(*message), text->size());
    }
    // Reached when the inbox is full. The pause keeps the loop from spinning until the game takes
    // the messages.
    Sleep(SendEvery, stop);
    return {};
}

void ShoreWorker::Send(std::string text)
{
    const std::scoped_lock lock(_queues);
    _outbox.push_back(std::move(text));
}

std::optional<std::string> ShoreWorker::NextToSend()
{
    const std::scoped_lock lock(_queues);
    if (_outbox.empty()) return std::nullopt;
    std::string text = std::move(_outbox.front());
    _outbox.pop_front();
    return text;
}

void ShoreWorker::Deliver(IncomingMessage message, std::size_t bytes)
{
    const std::scoped_lock lock(_queues);
    _inbox.push_back(std::move(message));
    _inboxBytes += bytes;
}

bool ShoreWorker::InboxFull()
{
    const std::scoped_lock lock(_queues);
    // Asked before each read, so the last message let in may carry the bytes past their limit.
    return _inbox.size() >= MostMessagesWaiting || _inboxBytes >= MostBytesWaiting;
}

std::vector<IncomingMessage> ShoreWorker::TakeInbox()
{
    const std::scoped_lock lock(_queues);
    // Reset under the same lock that empties the inbox, so the count matches what waits and
    // reading can go on.
    _inboxBytes = 0;
    return std::exchange(_inbox, {});
}

}  // namespace Quillmarsh::Demo
