#pragma once

#include "Demo/Shore/ShoreMessages.h"
#include "Engine/Net/WebSocket.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Quillmarsh::Demo {

/// The thread behind `ShoreClient`: connects, says "hello", sends the outbox and fills the inbox, and begins again
/// when the connection fails. It also parses what arrives, so that a large message costs the game no frame.
class ShoreWorker {
public:
    ShoreWorker(std::string url, std::string player);

    /// The wait before the next attempt, when there have been `waits` already since a connection last opened.
    static std::chrono::seconds RetryDelay(int waits);

    bool Open() const { return _open && !_thread.get_stop_token().stop_requested(); }
    /// What a failing connection leaves unsent goes out on the next.
    void Send(std::string text);
    /// The server's messages in order, between an `OpenedType` and a `ClosedType` for each connection.
    std::vector<IncomingMessage> TakeInbox();
    /// Returns at once. An open connection is given a moment to send what is left in the outbox.
    void Stop() { _thread.request_stop(); }

private:
    void Run(const std::stop_token& stop);
    /// Whether the connection opened.
    bool Attempt(const std::stop_token& stop);
    Result<> Converse(WebSocket& socket, const std::stop_token& stop);
    Result<> SendOutbox(WebSocket& socket);
    Result<> FillInbox(WebSocket& socket, const std::stop_token& stop);

    std::optional<std::string> NextToSend();
    void Deliver(IncomingMessage message, std::size_t bytes = 0);
    bool InboxFull();

    const std::string _url;
    const std::string _player;
    std::atomic<bool> _open = false;

    std::mutex _queues;  ///< Held for a push or a swap, never across a wait.
    std::deque<std::string> _outbox;
    std::vector<IncomingMessage> _inbox;
    std::size_t _inboxBytes = 0;

    std::jthread _thread;  ///< Last, so that it is joined while all else still exists.
};

}  // namespace Quillmarsh::Demo
