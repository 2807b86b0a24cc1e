// The only file that sees Boost, which is slow to compile.
#include "Engine/Net/WebSocket.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/url/parse.hpp>

#include <future>
#include <thread>
#include <variant>

namespace Quillmarsh::inline Engine {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using Error = boost::system::error_code;
using Tcp = asio::ip::tcp;
using PlainStream = beast::websocket::stream<Tcp::socket, false>;
using SecureStream = beast::websocket::stream<ssl::stream<Tcp::socket>, false>;

constexpr auto StepLimit = 15s;     ///< For each step of connecting, and for a send.
constexpr auto SilenceLimit = 60s;  ///< Halfway the peer is pinged; silent to the end, it counts as gone.
constexpr auto LastWords = 200ms;   ///< For sending and closing after a stop.
// How late a stop may be noticed during a lookup.
constexpr auto LookupPoll = 5ms;

struct Address {
    bool secure;
    std::string host;
    std::string port;
    std::string authority;
    std::string target;
};

std::optional<Address> ParseAddress(std::string_view text)
{
    using boost::urls::scheme;
    // Only a view into `text`, hence the copies below.
    const auto url = boost::urls::parse_uri(text);
    if (!url || url->encoded_host().empty()) return std::nullopt;
    const bool secure = url->scheme_id() == scheme::wss;
    if (!secure && url->scheme_id() != scheme::ws) return std::nullopt;

    const std::string port = url->port();
    const std::string target(url->encoded_target());
    return Address{secure, url->host_address(), port.empty() ? (secure ? "443" : "80") : port,
                   std::string(url->encoded_host_and_port()), target.starts_with('/') ? target : "/" + target};
}

struct Lookup {
    Error error;
    Tcp::resolver::results_type endpoints;
};

/// The system's lookup of a name cannot be interrupted, so it gets a thread that can be left behind.
Lookup LookUp(const Address& address, const std::stop_token& stop)
{
    Error notNumeric;
    asio::ip::make_address(address.host, notNumeric);
    // Owns a copy of the address and its own `io_context`, as it may outlive this call.
    std::packaged_task task([address] {
        asio::io_context io;
        Lookup lookup;
        lookup.endpoints = Tcp::resolver(io).resolve(address.host, address.port, lookup.error);
        return lookup;
    });
    std::future<Lookup> answer = task.get_future();
    // A numeric address needs no name lookup, so it is resolved right here.
    if (notNumeric)
        std::thread(std::move(task)).detach();
    else
        task();

    while (answer.wait_for(LookupPoll) != std::future_status::ready)
        if (stop.stop_requested()) return {asio::error::operation_aborted};
    return answer.get();
}

}  // namespace

/// Runs Asio's operations one at a time on the caller's thread; only a read stays pending between calls. After a
/// failure nothing is run any more, so an operation that was given up never completes.
class WebSocket::Session {
public:
    // The empty handler wakes a waiting `run_one_until`, whose loop then sees the stop; otherwise
    // it would sleep on to its deadline.
    explicit Session(std::stop_token stop) : _stop(std::move(stop)), _waker(_stop, [this] { asio::post(_io, [] {}); })
    {}

    bool IsOpen() const { return _open; }

    Result<> Connect(std::string_view url)
    {
        const std::optional<Address> address = ParseAddress(url);
        if (!address) return Failure{"AddressError: not a ws or wss address"};
        const Lookup lookup = LookUp(*address, _stop);
        if (lookup.error) return Fail("LookupError", lookup.error);

        if (address->secure) PrepareTls(address->host);
        if (const Error error = Reach(lookup.endpoints)) return Fail("ConnectError", error);
        if (auto* secure = std::get_if<SecureStream>(&_stream)) {
            secure->next_layer().async_handshake(ssl::stream_base::client, Completion{&_step});
            if (const Error error = AwaitStep()) return Fail("TlsError", error);
        }
        if (const Error error = Upgrade(*address)) return Fail("HandshakeError", error);
        // Set only after every step has succeeded; until then a stop grants no time for last
        // words.
        _open = true;
        return {};
    }

    Result<> Send(std::string text)
    {
        if (!_open) return Fail("SendError", asio::error::not_connected);
        // Asio's buffer only refers to the text, which must therefore outlive the write, even one
        // that was given up.
        _sending = std::move(text);
        WithStream([&](auto& stream) { stream.async_write(asio::buffer(_sending), Completion{&_step}); });
        if (const Error error = AwaitStep()) return Fail("SendError", error);
        return {};
    }

    Result<std::optional<std::string>> Receive(Clock::time_point until)
    {
        if (!_open) return Fail("ReceiveError", asio::error::not_connected);
        // A read that outlasted an earlier call is still pending and is waited for again, so a
        // message that has half arrived is not lost.
        if (!std::exchange(_reading, true))
            WithStream([&](auto& stream) { stream.async_read(_received, Completion{&_read}); });
        while (!_read && !_stop.stop_requested() && _io.run_one_until(until) > 0) {
        }

        std::optional<std::string> message;
        if (!_read) return message;
        _reading = false;
        const Error error = *std::exchange(_read, std::nullopt);
        if (error && error != beast::websocket::error::closed) return Fail("ReceiveError", error);
        // The only error left here is an orderly close, which ends the connection without a
        // failure.
        _open = !error;
        if (_open) message = beast::buffers_to_string(_received.data());
        _received.clear();
        return message;
    }

    void Close()
    {
        if (!_open) return;
        WithStream([&](auto& stream) { stream.async_close(beast::websocket::close_code::normal, Completion{&_step}); });
        std::ignore = AwaitStep();  // Answered or not, the connection is over.
        _open = false;
    }

private:
    /// The handler of every operation: notes how it ended.
    struct Completion {
        // Points to the session's `_step` or `_read`.
        std::optional<Error>* outcome;
        void operator()(Error error, std::size_t /*bytes*/ = 0) const { *outcome = error; }
    };

    void WithStream(auto&& use) { std::visit(use, _stream); }

    Failure Fail(std::string kind, Error error)
    {
        _open = false;
        return {std::move(kind) + ": " + error.message()};
    }

    // Waits for the current step while also running whatever else completes: a read that ends
    // meanwhile is kept in `_read` for the next `Receive`. A stop and a passed limit both give
    // `timed_out`.
    Error AwaitStep()
    {
        const Clock::time_point limit = Clock::now() + StepLimit;
        while (!_step) {
            // The earliest deadline wins and lasts for the session, so last words share one
            // allowance: if a send uses 50 of the 200 ms, closing has 150 left.
            if (_stop.stop_requested()) _giveUpAt = std::min(_giveUpAt, Clock::now() + (_open ? LastWords : 0ms));
            if (_io.run_one_until(std::min(limit, _giveUpAt)) == 0) return asio::error::timed_out;
        }
        return *std::exchange(_step, std::nullopt);
    }

    // Replaces the plain stream, so it must run before anything connects. The context may be local
    // because OpenSSL counts references to it.
    void PrepareTls(const std::string& host)
    {
        ssl::context tls(ssl::context::tls_client);
        tls.set_default_verify_paths();
        auto& stream = _stream.emplace<SecureStream>(_io, tls).next_layer();
        stream.set_verify_mode(ssl::verify_peer);
        // `verify_peer` alone would accept a trusted certificate that was issued for some other
        // host.
        stream.set_verify_callback(ssl::host_name_verification(host));
        // Tells a server with several names which certificate to present.
        SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
    }

    /// Tries the host's addresses in turn.
    Error Reach(const Tcp::resolver::results_type& endpoints)
    {
        // Stays the result when there is no address to try or a stop came first.
        Error error = asio::error::host_not_found;
        WithStream([&](auto& stream) {
            Tcp::socket& socket = beast::get_lowest_layer(stream);
            for (auto next = endpoints.begin(); next != endpoints.end() && !_stop.stop_requested(); ++next) {
                socket.async_connect(*next, Completion{&_step});
                error = AwaitStep();
                if (!error) break;
                Error neverOpened;
                // Cancels a connect that is still pending; its handler then waits in the queue.
                std::ignore = socket.close(neverOpened);
                _io.poll();  // Lets an attempt that timed out end, before the next begins.
                // That late handler has filled `_step`, which the next attempt would take for its
                // own end.
                _step.reset();
            }
            // Small messages leave at once instead of waiting to be merged with later ones.
            if (!error) std::ignore = socket.set_option(Tcp::no_delay(true), error);
        });
        return error;
    }

    Error Upgrade(const Address& address)
    {
        WithStream([&](auto& stream) {
            stream.set_option(beast::websocket::stream_base::timeout{StepLimit, SilenceLimit, true});
            stream.read_message_max(MaxMessageBytes);
            // Each message goes out as one frame.
            stream.auto_fragment(false);
            stream.async_handshake(address.authority, address.target, Completion{&_step});
        });
        return AwaitStep();
    }

    asio::io_context _io;
    // A context that runs out of work stops, and its next `run_one_until` would return 0 at once,
    // as if the time were up.
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning = asio::make_work_guard(_io);
    std::stop_token _stop;
    // Declared after `_io`, which the callback uses: a stop requested beforehand runs it during
    // construction.
    std::stop_callback<std::function<void()>> _waker;
    Clock::time_point _giveUpAt = Clock::time_point::max();

    std::string _sending;
    beast::flat_buffer _received;
    std::optional<Error> _step;
    // Apart from `_step`, since a read can end while another step is awaited.
    std::optional<Error> _read;
    bool _reading = false;
    bool _open = false;
    // Declared last and so destroyed first, while `_io` and the buffers still exist.
    std::variant<PlainStream, SecureStream> _stream{std::in_place_type<PlainStream>, _io};
};

WebSocket::WebSocket(std::stop_token stop) : _session(std::make_unique<Session>(std::move(stop))) {}

// Here because `Session` must be a complete type to be deleted. It does not call `Close`, so the
// peer gets no closing handshake.
WebSocket::~WebSocket() = default;

Result<> WebSocket::Connect(std::string_view url)
{
    return _session->Connect(url);
}

bool WebSocket::IsOpen() const
{
    return _session->IsOpen();
}

Result<> WebSocket::Send(std::string text)
{
    return _session->Send(std::move(text));
}

Result<std::optional<std::string>> WebSocket::Receive(Clock::time_point until)
{
    return _session->Receive(until);
}

void WebSocket::Close()
{
    _session->Close();
}

}  // namespace Quillmarsh::inline Engine
