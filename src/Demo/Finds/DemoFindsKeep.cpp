// The two ways out of the hand: back to the sand, or into the collection.

#include "Audio/ClickSignal.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Demo/Collection/PlayerProgress.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"

namespace Quillmarsh::Demo {
namespace {

// Seconds from the hand to the button; FlyTo divides each frame's time by it, so t runs from 0 to
// 1 whatever the frame rate.
constexpr float FlightSeconds = 0.75f;
constexpr float FlightTurn = 160;      ///< Degrees.
constexpr float FlightBow = 0.06f;     ///< How far the path bends upwards, per metre of depth.
constexpr float FlightShrink = 0.65f;  ///< The share of its size that the find loses on the way,
constexpr float FlightVanish = 0.12f;  ///< and the last share of the flight, in which it loses the rest.
// Metres in front of the eye. The floor keeps the flight before the camera even when the find is
// held very close to it.
constexpr float NearestFlight = 0.15f;
constexpr float SinkSeconds = 0.5f;
constexpr float SinkDepth = 0.12f;
// Bits 0 to 30 keep the stored int from turning negative, since bit 31 is its sign. Later spots
// are not marked by FinishKeep.
constexpr int LastMarkedSpot = 30;

// The mask keeps the shift below the width of an int: spot 5 gives 32, and spot 32 would share the
// bit of spot 0.
int OpeningBit(int spot)
{
    return 1 << (spot & 31);
}

bool Uses(const SceneObject& model, const MaterialPtr& material)
{
    bool used = false;
    model.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& part) { used |= part.material == material; });
    return used;
}

// Undoes what examining did to a find: back to the pose that Seat stored, with the light model in
// place of the detailed one.
void LayDown(DemoFind& find)
{
    find.Object().SetPose(find.restPos, find.restRot);
    if (find.examineChild) find.examineChild->Destroy();
    find.examineChild = nullptr;
    find.examineImport = nullptr;
    find.beachChild->SetActive(true);

    // The list may still name materials of the examined model. Those that the beach model does not
    // use drop out first, so that SetHeld reaches just the ones still on show.
    std::erase_if(find.materials, [&](const MaterialPtr& material) { return !Uses(*find.beachChild, material); });
    for (const MaterialPtr& material : find.materials)
        LookDev::LookDevObjectMaterials::SetHeld(*material, false, find.type, 0);
}

}  // namespace

bool DemoFinds::OpeningKept(int spot)
{
    return (Preferences::GetInt(PlayerProgress::OpeningKeptKey) & OpeningBit(spot)) != 0;
}

void DemoFinds::MarkOpeningKept(int spot)
{
    // Reads before it writes, so that earlier marks survive: 5 with spot 1 added becomes 7.
    const int kept = Preferences::GetInt(PlayerProgress::OpeningKeptKey);
    Preferences::SetInt(PlayerProgress::OpeningKeptKey, kept | OpeningBit(spot));
    Preferences::Flush();
}

void DemoFinds::PutBack()
{
    if (!Holding()) return;
    _state = State::Returning;
    // The server hears of it now, while the way back to the sand is still to come; FinishPutBack
    // does the local part at the end.
    if (_held->Shared()) shore->PutBack(_held->serverK, _held->serverId, _held->serverYaw);
    Audio::ClickSignal::Click(0.6f);
    OnHoldingChanged(false);
}

// A pebble goes back to its cell in the scatter and its find is released, while any other find
// stays and is laid down. Both need _held, so the hand is emptied last.
void DemoFinds::FinishPutBack()
{
    if (_held->pebble) {
        Beach::PebbleScatter::PutBack(_held->pebbleCell);
        Release(*_held);
    } else {
        LayDown(*_held);
    }
    EmptyHand();
}

void DemoFinds::Keep()
{
    if (!Holding()) return;
    _state = State::Keeping;
    // Sent before the flight, so a refusal can still come in while the find is on its way.
    // Snatched then stops the routine, and FinishKeep is not reached.
    if (_held->Shared()) shore->Keep(_held->serverK, _held->serverId);
    Audio::ClickSignal::Click(1);
    OnHoldingChanged(false);
    _keeping = StartRoutine(KeepRoutine());
}

/// Whoever else empties the hand stops this first.
Routine DemoFinds::KeepRoutine()
{
    // CollectionOnScreen may be unset, so it is tested before it is called. It may also give no
    // point, and then the find sinks away as a pebble does.
    const bool flies = !_held->pebble && CollectionOnScreen;
    const std::optional<Vec2> button = flies ? CollectionOnScreen() : std::nullopt;
    if (button && player->Camera())
        co_await FlyTo(*button);
    else
        co_await SinkAway();
    FinishKeep();
}

// Moves the find along a quadratic curve from the hand to the button. Halfway it is half the bow
// above the straight line, which is 3 cm at a depth of 1 m.
Routine DemoFinds::FlyTo(Vec2 screenPoint)
{
    SceneObject& find = _held->Object();
    const Camera& camera = *player->Camera();
    const SceneObject& eye = camera.Object();
    const Vec3 from = find.Position();
    const Quat rotation = find.Rotation();
    const Vec3 scale = find.LocalScale();
    const float depth = std::max(dot(from - eye.Position(), eye.ForwardAxis()), NearestFlight);

    for (float t = 0; t < 1; t += Time::Delta() / FlightSeconds) {
        const float eased = Smoothstep(t);
        // Worked out anew in each frame, so that the find still meets the button when the player
        // turns or walks during the flight.
        const Vec3 to = camera.ViewportToWorld(Vec3(screenPoint / Screen::Size(), depth));
        const Vec3 control = Lerp(from, to, 0.5f) + eye.UpAxis() * depth * FlightBow;
        find.SetPose(Lerp(Lerp(from, control, eased), Lerp(control, to, eased), eased),
                     AngleAxis(eased * FlightTurn, eye.UpAxis()) * rotation);
        // At t = 0.94 the first factor is about 0.36 and the last one 0.5, which leaves some 18
        // percent of the size. The full size is not restored, because FinishKeep releases the
        // find.
        find.SetLocalScale(scale * (1 - FlightShrink * eased) * Clamp01((1 - t) / FlightVanish));
        _lift = 1 - eased;
        co_await NextFrame();
    }
}

Routine DemoFinds::SinkAway()
{
    SceneObject& find = _held->Object();
    const Vec3 from = find.Position();
    const Vec3 scale = find.LocalScale();

    for (float t = 0; t < 1; t += Time::Delta() / SinkSeconds) {
        const float eased = Smoothstep(t);
        // Down as the head sees it, not as the world does, so the find leaves the view downwards
        // wherever the player looks.
        find.SetPosition(from - player->head->UpAxis() * SinkDepth * eased);
        find.SetLocalScale(scale * (1 - eased));
        _lift = 1 - eased;
        co_await NextFrame();
    }
}

// Enters the find into the collection and then lets go of it. Pebbles skip the whole block, so
// they count neither for the collection nor for progress.
void DemoFinds::FinishKeep()
{
    DemoFind& find = *_held;
    if (!find.pebble) {
        PlayerCollection::Add(find.asset, find.type, find.beachUrl, find.examineUrl, find.tier);
        OnKept(++_keptCount);
        PlayerProgress::AddKept();
        // Deal passes over the keys in _kept, so this slot stays empty when its stretch is loaded
        // again.
        if (find.key != NoDealKey) _kept.insert(find.key);
        if (Endless() && find.spot >= 0 && find.spot <= LastMarkedSpot) MarkOpeningKept(find.spot);
        if (!Endless()) StartRoutine(ReplaceLater());
    }
    Release(find);
    EmptyHand();
}

}  // namespace Quillmarsh::Demo
