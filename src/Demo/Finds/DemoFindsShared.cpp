// The shared beach: mirrors what the server says lies in the watched stretches, and claims the find in hand.

#include "Demo/Finds/DemoFinds.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::Demo {
namespace {

// Seconds. A claim made at 100 falls due for renewal at 150.
constexpr float RenewClaimAfter = 50;
constexpr int TriesOutOfRock = 40;
constexpr float StepOutOfRock = 0.5f;
/// Many times what a server deals. A list without end must not load models without end.
constexpr std::size_t MostFindsPerStretch = 128;

// An unknown word counts as the shallows, so a find is not lost over it.
FindZone ZoneNamed(std::string_view word)
{
    if (word == "wrack") return FindZone::Wrack;
    if (word == "dry") return FindZone::Dry;
    return word == "wet" ? FindZone::Wet : FindZone::Shallows;
}

}  // namespace

// Sends the whole set of shared stretches, not just the change. Before the server is ready nothing
// is sent.
void DemoFinds::WatchStretches()
{
    if (shore->Ready()) shore->Watch({_serverStretches.begin(), _serverStretches.end()});
}

void DemoFinds::OnShore(const ShoreClient::Msg& message)
{
    const std::string& type = message.type;
    if (type == "stretch") {
        MirrorStretch(message.k, message.finds);
    } else if (type == "arrived" && message.find) {
        SpawnServer(*message.find, true);
        Log::Info("[Shore] the tide brings {}", message.find->asset);
    } else if (type == "put_back" && message.find) {
        SpawnServer(*message.find, false);
    } else if (type == "gone" || type == "held" || type == "taken") {
        RemoveServer(message.k, message.id);
    } else if (type == "refused") {
        // A refusal may concern a find that has left the hand since. Then there is nothing to take
        // back, and it is just logged.
        if (_held && _held->Shared() && _held->serverId == message.id)
            Snatched();
        else
            Log::Info("[Shore] refused {}", message.id);
    }
}

// Makes a shared stretch match the server's list: finds that are no longer listed go, and missing
// ones are spawned. The list may come after the stretch was unloaded, hence the first check,
// without which `at` would throw.
void DemoFinds::MirrorStretch(int k, std::span<const ShoreFind> listed)
{
    if (!_serverStretches.contains(k)) return;
    // Goes over a copy, so that the loop stays valid if releasing a find changes the list. What
    // this device dealt itself, such as storm wrack, is not the server's to remove, and the find
    // in hand stays too.
    for (const Ref<DemoFind>& find : std::vector(_stretches.at(k))) {
        if (!find || !find->Shared() || find == _held) continue;
        if (std::ranges::find(listed, find->serverId, &ShoreFind::id) == listed.end()) Release(*find);
    }
    for (const ShoreFind& offered : listed)
        SpawnServer(offered, false);
}

DemoFind* DemoFinds::ServerFind(int k, std::string_view id) const
{
    const auto stretch = _stretches.find(k);
    if (stretch == _stretches.end()) return nullptr;
    for (const Ref<DemoFind>& find : stretch->second)
        if (find && find->Shared() && find->serverId == id) return find.Get();
    return nullptr;
}

// Steps along the shore until the point is clear of rocks, up to 39 steps or 19.5 m. After that
// the last point is taken as it is. Nothing is drawn at random, so the same offer on the same
// beach gives the same spot.
DemoFinds::Spot DemoFinds::ServerSpot(const ShoreFind& offered) const
{
    Vec2 point{0};
    float s = offered.s;
    for (int i = 0; i < TriesOutOfRock; ++i, s += StepOutOfRock) {
        point = PointInZone(Params(), s, ZoneNamed(offered.zone), offered.across, wrackAboveHighWater);
        if (!AmongRocks(Params(), point)) break;
    }
    return Spot::OnBeach(Params(), point, offered.yaw);
}

void DemoFinds::SpawnServer(const ShoreFind& offered, bool rise)
{
    if (!_serverStretches.contains(offered.k) || _stretches.at(offered.k).size() >= MostFindsPerStretch) return;
    // Register notes the id before the model has loaded, so an offer that is repeated in the
    // meantime does not make a second find.
    if (offered.id.empty() || ServerFind(offered.k, offered.id)) return;
    // Neither packaged nor with an address to fetch it from: there would be no model to show.
    if (!_library.contains(offered.asset) && offered.beach_url.empty()) return;

    const Spot spot = ServerSpot(offered);
    if (!IsFinite(spot.position) || !std::isfinite(spot.yaw)) return;
    StartRoutine(Spawn({.asset = offered.asset, .spot = spot, .owner = offered.k, .server = offered, .rise = rise}));
}

void DemoFinds::RemoveServer(int k, std::string_view id)
{
    DemoFind* find = ServerFind(k, id);
    if (find && !IsHeld(find)) Release(*find);
}

void DemoFinds::ClaimHeld()
{
    if (!_held->Shared()) return;
    shore->PickUp(_held->serverK, _held->serverId);
    _nextRenew = Time::Now() + RenewClaimAfter;
}

// Takes the find out of the hand after a refusal. The keeping routine stops first, since it still
// moves the find that is released at the end.
void DemoFinds::Snatched()
{
    DemoFind& find = *_held;
    // Read before EmptyHand. In the other states Keep or PutBack has already reported that the
    // hand let go, and it must not be reported twice.
    const bool wasInHand = _state == State::Lifting || _state == State::Holding;
    _keeping.Stop();
    EmptyHand();
    if (wasInHand) OnHoldingChanged(false);
    Log::Info("[Shore] {} was taken by someone else first", find.asset);
    Release(find);
}

}  // namespace Quillmarsh::Demo
