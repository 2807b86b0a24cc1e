// What a tap does, and the word that it leaves in the tap log.

#include "Demo/Controls/DemoPlayer.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Collider.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float FarthestFind = 30;
constexpr float FarthestGround = 40;
constexpr float PickUpFrom = 1.2f;      ///< Metres before a find at which the walk to it ends.
constexpr float PebblePatience = 0.5f;  ///< Seconds for which taps wait for a pebble pick.
constexpr float PebbleExtraReach = 0.2f;

DemoFind* FindUnder(const Ray& ray)
{
    // What counts is the owner of the collider that was hit, so a find behind something else isn't
    // found.
    const std::optional<RaycastHit> hit = Raycast(ray, FarthestFind);
    return hit ? hit->collider->Object().GetInParents<DemoFind>() : nullptr;
}

}  // namespace

void DemoPlayer::Tap(Vec2 position)
{
    if (!WalkBegun::Started()) {
        LogTap("not_started");
    } else if (_pickStarted && Time::Unscaled() - *_pickStarted < PebblePatience) {
        LogTapWithNearest("pebble_wait", position);
    } else if (ShelfOpen()) {
        LogTap("shelf");
        shelf->Tap(position);
    } else if (finds->Busy()) {
        // Logged first, since `PutBack` may change what `Holding` says.
        LogTap(finds->Holding() ? "put_back" : "busy");
        finds->PutBack();
    } else {
        TapBeach(position);
    }
}

void DemoPlayer::TapBeach(Vec2 position)
{
    const Ray ray = Camera()->ScreenRay(position);
    DemoFind* find = FindUnder(ray);
    Vec3 point{0};
    // While walking, a tap only stops, even on a find; `find` then merely chooses the logged word.
    // It takes a second tap to pick up or to walk elsewhere.
    if (Walking()) {
        LogTapWithNearest(find ? "stop_walk_on_find" : "stop_walk", position);
        Stop();
    } else if (find) {
        TapFind(*find, position);
    } else if (!ground->Raycast(ray, point, FarthestGround)) {
        LogTapWithNearest("nothing", position);
    } else if (TryPebble(ray, point)) {
        LogTapWithNearest("pebble_try", position);
    } else {
        LogTapWithNearest("walk", position);
        StrollTo(point);
    }
}

void DemoPlayer::TapFind(DemoFind& find, Vec2 position)
{
    // Within 3.5 m the find is picked up from where the walker stands. Otherwise the walk ends 1.2
    // m before it, well within reach.
    if (DistanceTo(find.Position()) <= reach) {
        LogTap("pick_up");
        finds->PickUp(find);
    } else {
        LogTapWithNearest("walk_to_find", position);
        WalkTo(ShortOf(find.Position(), PickUpFrom));
        // Has to follow `WalkTo`, which clears `_pending`.
        _pending = find;
    }
}

bool DemoPlayer::TryPebble(const Ray& ray, Vec3 point)
{
    if (DistanceTo(point) > reach || !finds->pebbles) return false;
    // The answer may come after the player is gone, hence the check of `self`.
    const auto done = [self = Ref<DemoPlayer>(this), point](std::optional<Beach::PebbleScatter::Picked> picked) {
        if (self) self->OnPebblePicked(picked, point);
    };
    // False when no pick was begun; the tap then becomes a walk.
    if (!finds->pebbles->Pick(ray, point, done)) return false;
    _pickStarted = Time::Unscaled();
    return true;
}

void DemoPlayer::OnPebblePicked(const std::optional<Beach::PebbleScatter::Picked>& picked, Vec3 point)
{
    _pickStarted.reset();
    if (ShelfOpen()) return;  // It has opened since the tap.
    // The pebble's centre may lie a little beyond the tapped point, so 0.2 m more is allowed than
    // for the tap. If there was no pebble, or it can't be picked up, the tap walks after all.
    if (picked && DistanceTo(picked->centre) <= reach + PebbleExtraReach && finds->PickUpPebble(*picked))
        Stop();
    else
        StrollTo(point);
}

/// Never onto a find: a tap beside one walks up to it.
void DemoPlayer::StrollTo(Vec3 point)
{
    const DemoFind* find = finds->NearestOnBeach(point, nearFindTap);
    if (!find)
        WalkTo(point);
    else if (DistanceTo(find->Position()) > stopShort)
        WalkTo(ShortOf(find->Position(), stopShort));
    else
        Stop();
}

/// Seen from above.
float DemoPlayer::DistanceTo(Vec3 point) const
{
    return distance(Flat(Feet()), Flat(point));
}

Vec3 DemoPlayer::ShortOf(Vec3 point, float metres) const
{
    // Measured along the ground: for a point 5 m away and 1.2 `metres`, the result is 3.8 m away,
    // at the point's own height.
    return point - AtHeight(Normalized(Flat(point - Feet())), 0) * metres;
}

void DemoPlayer::LogTap(std::string_view outcome, std::string_view ui)
{
    // Without a camera the log looks for no nearest find, so the position and the walker go
    // unused.
    _tapLog.Became(outcome, nullptr, Vec2(0), Vec3(0), ui);
}

void DemoPlayer::LogTapWithNearest(std::string_view outcome, Vec2 position)
{
    _tapLog.Became(outcome, Camera(), position, Feet());
}

}  // namespace Quillmarsh::Demo
