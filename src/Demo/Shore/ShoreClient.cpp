/*
 * Stands between the game and the worker thread. Once per frame Update empties the worker's inbox
 * into Hear, which keeps connection news and greetings to itself and passes the rest to listeners.
 * Requests take the other way: each fills in an outgoing message, and Post hands its text to the
 * worker if a connection is open.
 */
#include "Demo/Shore/ShoreClient.h"

#include "Beach/Model/WorldClock.h"
#include "Demo/Shore/ShoreWorker.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Preferences.h"

namespace Quillmarsh::Demo {
namespace {

constexpr std::string_view PlayerKey = "qm.player";
constexpr std::size_t PlayerIdDigits = 16;

/// Wide enough for any server whose clock is set, and too narrow for milliseconds taken for seconds.
bool IsPlausibleDate(double unixSeconds)
{
    constexpr double Year2000 = 946'684'800;
    constexpr double Year2200 = 7'258'118'400;
    return unixSeconds >= Year2000 && unixSeconds < Year2200;
}

}  // namespace

// Both are defined here, where ShoreWorker is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
ShoreClient::ShoreClient() = default;
ShoreClient::~ShoreClient() = default;

std::string ShoreClient::PlayerId()
{
    std::string id = Preferences::GetText(PlayerKey);
    if (id.empty()) {
        id = Random::Identifier().substr(0, PlayerIdDigits);
        // Stored and flushed at once, so that the next start finds the same player.
        Preferences::SetText(PlayerKey, id);
        Preferences::Flush();
    }
    return id;
}

void ShoreClient::OnEnable()
{
    _worker = Configured() ? std::make_unique<ShoreWorker>(serverUrl, PlayerId()) : nullptr;
    if (!_worker) Log::Info("[Shore] no server: finds are dealt on the device");
}

void ShoreClient::OnDisable()
{
    if (_worker) _worker->Stop();
    // Cleared by hand, because the worker's closing notice may never be read: OnEnable puts a new
    // worker in its place.
    _ready = false;
}

void ShoreClient::Update()
{
    if (!_worker) return;
    // The batch has already left the worker, so listeners may post while it is read. Live is asked
    // before each message, as a listener may switch this component off halfway.
    for (const Msg& message : _worker->TakeInbox())
        if (Live()) Hear(message);
}

// An opened connection changes nothing yet: the client is ready when the "beach" greeting comes.
void ShoreClient::Hear(const Msg& message)
{
    if (message.type == "beach") {
        HearGreeting(message);
    } else if (message.type == ClosedType) {
        _ready = false;
        Log::Info("[Shore] connection lost; reconnecting");
    } else if (message.type != OpenedType) {
        OnMessage(message);
    }
}

void ShoreClient::HearGreeting(const Msg& greeting)
{
    // A server clock 100 seconds ahead of the device gives an offset of +100. An implausible time
    // leaves the offset as it was.
    if (IsPlausibleDate(greeting.server_time)) Beach::WorldClock::SetOffset(greeting.server_time - Time::Utc());
    if (!_ready)
        Log::Info("[Shore] on the shared beach '{0}' (seed {1}) as {2}", greeting.beach_id, greeting.seed, Player());
    // Set before the signal, since listeners such as FriendsClient::Refresh ask Ready and would
    // otherwise send nothing.
    _ready = true;
    OnReady();
}

// Asks for an open connection, not for a greeting, so a message may go out before the server has
// greeted the player.
void ShoreClient::Post(const Out& message)
{
    if (_worker && _worker->Open()) _worker->Send(WriteMessage(message));
}

void ShoreClient::Watch(std::vector<int> stretches)
{
    Post({.type = "watch", .stretches = std::move(stretches)});
}

void ShoreClient::PickUp(int k, std::string id)
{
    Post({.type = "pick_up", .k = k, .id = std::move(id)});
}

void ShoreClient::PutBack(int k, std::string id, float yawDegrees)
{
    // The shared `yaw` field carries degrees here but radians in Write.
    Post({.type = "put_back", .k = k, .id = std::move(id), .yaw = yawDegrees});
}

void ShoreClient::Keep(int k, std::string id)
{
    Post({.type = "keep", .k = k, .id = std::move(id)});
}

void ShoreClient::Opening(float s)
{
    Post({.type = "opening", .s = s});
}

void ShoreClient::Steps(int k, std::vector<float> prints)
{
    Post({.type = "steps", .k = k, .prints = std::move(prints)});
}

void ShoreClient::Taps(std::string json)
{
    // The JSON travels as a string inside the message's text field, not as nested objects.
    Post({.type = "taps", .text = std::move(json)});
}

void ShoreClient::AskFriends()
{
    // Two requests with two separate answers, so FriendsClient signals a change for each.
    Post({.type = "friend_code"});
    Post({.type = "friends"});
}

void ShoreClient::AddFriend(std::string code)
{
    Post({.type = "add_friend", .code = std::move(code)});
}

void ShoreClient::RemoveFriend(std::string code)
{
    Post({.type = "remove_friend", .code = std::move(code)});
}

void ShoreClient::Wash(int k, std::string id)
{
    Post({.type = "wash", .k = k, .id = std::move(id)});
}

void ShoreClient::Write(int k, float x, float z, float yawRadians, std::string to, std::string text)
{
    Post({.type = "write", .k = k, .yaw = yawRadians, .x = x, .z = z, .to = std::move(to), .text = std::move(text)});
}

void ShoreClient::AskWaiting()
{
    Post({.type = "waiting"});
}

}  // namespace Quillmarsh::Demo
