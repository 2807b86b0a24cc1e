// Now and then the tide leaves a find a few steps ahead, at the moment a wave runs up to it.

#include "Beach/Model/BeachFunction.h"
#include "Demo/Collection/PlayerProgress.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Walker/PlayerStart.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

// Seconds until the next try when no suitable spot or asset came up.
constexpr float RetryAfter = 5;
constexpr float HighestAim = 0.9f;      ///< Of the swash's reach.
constexpr float HardlyReached = 0.98f;  ///< Of the same.

// Looks at the finds in the scene whoever made them, so a delivery also keeps clear of opening,
// dealt and shared ones.
bool AnyFindNear(Vec3 point)
{
    for (const DemoFind& find : Scene::All<DemoFind>())
        if (distance(find.Position(), point) < FindSpacing) return true;
    return false;
}

}  // namespace

// The first call after the walk has begun just sets the clock. Later ones deliver when the time
// has come, no delivery is under way and the hand is not busy.
void DemoFinds::UpdateDeliveries()
{
    if (!WalkBegun::Started()) return;
    if (!_nextDelivery) {
        _nextDelivery = Time::Now() + firstDelivery;
        return;
    }
    if (_delivering.Running() || Busy() || Time::Now() < *_nextDelivery || _pool.empty()) return;

    const LookDev::LookDevProfile* look = CurrentProfile();
    if (!look) return;
    const float interval = MeanDeliveryInterval(*this, PlayerProgress::Kept());
    // A mean of 200 s gives a wait of 150 to 250 s after a delivery.
    _nextDelivery = Time::Now() + (TryDeliver(*look) ? Random::Range(0.75f, 1.25f) * interval : RetryAfter);
}

// Draws one spot and gives up if it does not suit; the next try draws afresh. Nothing is spawned
// before the checks are through.
bool DemoFinds::TryDeliver(const LookDev::LookDevProfile& look)
{
    const float ahead = Random::Range(deliveryAhead);
    // The upper end stays within the swash, or no wave would reach the find: with a reach of 4 m
    // it is at most 3.6 m.
    const float up = Random::Range(deliveryBand.x, std::min(deliveryBand.y, HighestAim * look.swashReach));
    const bool facingAlong = dot(Flat(player->Object().ForwardAxis()), Beach::BeachFunction::Along) >= 0;
    const float s = PlayerStart::AlongShore(player->Feet()) + (facingAlong ? ahead : -ahead);
    const int k = FloorToInt(s / stretchLength);

    const Spot spot = Spot::OnBeach(Params(), PointInland(Params(), s, up), Random::Range(0, 360));
    // How far up the swash's reach the spot lies, from 0 at the waterline to 1. The lower limit
    // avoids a division by zero.
    const float share = Clamp01(spot.shoreDistance / std::max(look.swashReach, 0.01f));
    if (AmongRocks(Params(), Flat(spot.position)) || AnyFindNear(spot.position) || share >= HardlyReached) return false;

    const std::vector<std::string> candidates = PoolWithout(_pool, "coral");
    // The stretch must be loaded, because Register adds the find to its list.
    if (candidates.empty() || !_stretches.contains(k)) return false;
    const std::string& asset = candidates[Random::RangeInt(0, static_cast<int>(candidates.size()))];

    // The find stays hidden until the wave gets there, which gives the model time to load. If
    // loading takes longer than that, Reveal lets the find rise from the sand instead.
    const float wait = SecondsUntilSwash(look, s, share, Time::Now());
    _delivering = StartRoutine(Spawn({.asset = asset, .spot = spot, .owner = k, .revealAt = Time::Now() + wait}));
    Log::Info("[Demo] the tide brings {} {:.0f} m ahead, {:.1f} m up the beach, in {:.1f} s", asset, ahead, up, wait);
    return true;
}

}  // namespace Quillmarsh::Demo
