#pragma once

#include "Engine/Core/Result.h"

#include <chrono>
#include <memory>
#include <stop_token>
#include <string_view>

namespace Quillmarsh::inline Engine {

/// One WebSocket connection, for a thread of its own: every call waits until it is done or `stop` is requested.
///
///     WebSocket socket(stop);
///     if (socket.Connect("wss://host/path") && socket.Send("hello"))
///         answer = socket.Receive(WebSocket::Clock::now() + 1s);
///
/// A stop ends connecting and receiving at once. Sending and closing go on for a moment more, for last words. A
/// failure's reason is its kind and its message: "ConnectError: Connection refused".
class WebSocket {
public:
    using Clock = std::chrono::steady_clock;

    /// A longer message fails the connection.
    static constexpr std::size_t MaxMessageBytes = 16 << 20;

    explicit WebSocket(std::stop_token stop);
    ~WebSocket();

    /// To a "ws" or "wss" address, once. The certificate of the latter must be trusted and name the host.
    Result<> Connect(std::string_view url);
    /// False after any failure, and once either side has closed.
    bool IsOpen() const;

    /// As one text message.
    Result<> Send(std::string text);
    /// The next message, whole. None when `until` passes, a stop is requested or the peer closes in good order.
    Result<std::optional<std::string>> Receive(Clock::time_point until);
    void Close();

private:
    class Session;
    std::unique_ptr<Session> _session;
};

}  // namespace Quillmarsh::inline Engine
