// The find in the hand: lifting it, turning it, bringing it closer, and giving it its detailed model.

#include "Audio/ClickSignal.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Finds/FindFiles.h"
#include "Engine/Core/Time.h"
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Objects/LookDevHold.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float LiftSeconds = 0.5f;
constexpr float ArcHeight = 0.12f;
constexpr float NearestHold = 0.15f;
constexpr float NearPlaneGap = 0.02f;
constexpr float ZoomEasing = 12;          ///< Per second.
constexpr float FarBelowAnything = -100;  ///< A ground height that keeps contact shading off a model.

void MarkHeld(const DemoFind& find)
{
    // Covers every material listed at the time, so it has to run again once the examine model has
    // added its own.
    FindModel::Hold(find.materials, true, find.type, find.wetness);
}

/// A scattered pebble as an object of its own, which looks and lies just the same.
DemoFind& MakePebble(const Beach::PebbleScatter& scatter, const Beach::PebbleScatter::Picked& picked, ShaderPtr shader)
{
    SceneObject& object = Scene::Create("Pebble");
    object.SetPose(picked.centre, picked.Rotation());
    SceneObject& stone = object.AddChild("stone");
    stone.SetLocalScale(picked.halfSize);

    const MaterialPtr material = Material::Create(std::move(shader));
    // The scatter's properties are copied first; the lines below then overwrite those that belong
    // to this one pebble.
    if (scatter.material) static_cast<PropertyBlock&>(*material) = *scatter.material;
    material->Set("_RestOrigin", Vec4(picked.centre, 1));
    // Read once, so the object's pose and the stone's scale must be set before this.
    material->Set("_RestMatrix", stone.LocalToWorld());
    material->Set("_PebbleCell", picked.cell);
    stone.Add<MeshRenderer>(scatter.meshes->Get(0, picked.shape), material);

    auto& find = object.Add<DemoFind>();
    find.asset = find.type = "pebble";
    find.pebble = true;
    find.pebbleCell = picked.cell;
    find.materials = {material};
    find.beachChild = stone;
    find.restPos = object.Position();
    find.restRot = object.Rotation();
    return find;
}

}  // namespace

void DemoFinds::PickUp(Ref<DemoFind> find)
{
    if (Busy() || !DemoFind::Exists(find)) return;
    _held = find;
    // State and `_held` come before the calls below: `PlanHoldPose` reads `_held`, and
    // `SwapToExamine` gives up unless the find is held and lifting. Listeners are told last, when
    // the pose is planned.
    _state = State::Lifting;
    ClaimHeld();
    Audio::ClickSignal::Click(0.8f);
    PlanHoldPose();
    if (!find->pebble) {
        MarkHeld(*find);
        StartRoutine(SwapToExamine(find));
    }
    OnHoldingChanged(true);
}

bool DemoFinds::PickUpPebble(const Beach::PebbleScatter::Picked& picked)
{
    if (Busy() || !pebbles || !pebbles->meshes || !pebbleShader) return false;
    // Taken from the scatter only after the checks, or a refused pick would leave a gap in the
    // sand.
    Beach::PebbleScatter::Take(picked.cell);
    PickUp(MakePebble(*pebbles, picked, pebbleShader));
    return true;
}

/// Works out where the find will be once the view has tilted and widened to examine it.
void DemoFinds::PlanHoldPose()
{
    SceneObject& object = _held->Object();
    // `Pose` moves the real object, so its lying pose is noted here and put back once the result
    // has been read. All of this happens within one call, before `PoseHeld` starts the lift.
    const Vec3 lyingAt = object.Position();
    const Quat lyingTurned = object.Rotation();
    const Vec3 eye = player->head->Position();
    const LookDev::LookDevProfile* look = CurrentProfile();
    // The walker eases its view to its examine pitch through the lift, so the find is posed for that view.
    const Quat view = Euler(player->examinePitch, player->Yaw(), 0);
    const float fill = look ? look->examineFill : LookDev::LookDevProfile().examineFill;

    _holdDist =
        LookDev::LookDevHold::Pose(object, eye, view, player->BaseFov(), player->Camera()->Aspect(), fill, NearestHold);
    // Stored relative to the planned view. `PoseHeld` turns it back into world space with the
    // head's current pose, so the find stays in front of a walker who moves or looks around.
    _holdLocalPos = inverse(view) * (object.Position() - eye);
    _holdLocalRot = inverse(view) * object.Rotation();
    object.SetPose(lyingAt, lyingTurned);

    // Measured after the find is lying again. The box is widened to take in the object's origin,
    // and half its diagonal is the radius: extents of 0.03, 0.04 and 0.12 give 0.13.
    Bounds around = LookDev::LookDevObjectSeating::WorldBounds(object);
    around.Enclose(lyingAt);
    _holdRadius = length(around.extents);
    _spin = NoRotation;
    _zoom = _zoomShown = 1;
    applier->examineDistance = _holdDist;
}

/// Asked again after every wait. A find that is picked up twice in quick succession has two loads under way.
bool DemoFinds::WantsExamineModel(const Ref<DemoFind>& find) const
{
    // `IsHeld` is false for a find that is gone, so `examineChild` is read only from a living one.
    return IsHeld(find.Get()) && (_state == State::Lifting || Holding()) && !find->examineChild;
}

Routine DemoFinds::SwapToExamine(Ref<DemoFind> find)
{
    // The find may be put back, kept or destroyed during either wait, hence the check after each.
    // The import stays local until it is accepted; giving up leaves the beach model as it was.
    std::optional<Path> path;
    co_await FindFiles::Get(find->asset, "examine", find->examineUrl, [&](const auto& got) { path = got; });
    if (!path || !WantsExamineModel(find)) co_return;

    const std::shared_ptr<GltfImport> import = NewImport(*find);
    co_await import->Load(*path);
    if (!import->Succeeded() || !WantsExamineModel(find)) co_return;

    find->examineImport = import;
    find->examineChild =
        FindModel::Build(*import, find->Object(), "examine", LookOf(*find), FarBelowAnything, find->materials);
    MarkHeld(*find);
    // Hidden only once its replacement stands, so the hand is never empty during the load.
    find->beachChild->SetActive(false);
}

void DemoFinds::RotateHeld(Vec2 screenDelta)
{
    if (!Holding()) return;
    const Vec2 degrees = screenDelta * (360 / Screen::Size().x);
    const Transform& head = *player->head;
    // The new turn goes on the left, about the head's axes, so a drag looks the same however the
    // find is already turned. Normalizing keeps rounding errors from building up over many drags.
    _spin = normalize(AngleAxis(-degrees.x, head.UpAxis()) * AngleAxis(degrees.y, head.RightAxis()) * _spin);
}

void DemoFinds::ZoomHeld(float factor)
{
    if (!Holding() || _holdDist <= 0) return;
    // The smallest zoom that keeps the find's radius clear of the near plane. A radius of 0.13, a
    // near plane of 0.05 and the gap of 0.02 at a hold distance of 0.4 give 0.5.
    const float clearOfLens = (_holdRadius + player->Camera()->nearPlane + NearPlaneGap) / _holdDist;
    // The inner `min` keeps the lower limit from passing the upper one. If `clearOfLens` is 1.2,
    // the zoom simply stays at 1.
    _zoom = Clamp(_zoom * factor, std::min(std::max(examineZoomMin, clearOfLens), 1.0f), 1);
}

void DemoFinds::PoseHeld()
{
    // The exponential makes the easing independent of the frame rate: a frame of 1/60 s covers
    // about 18% of what is left. Outside `Holding` the zoom eases back to 1.
    _zoomShown = Lerp(_zoomShown, Holding() ? _zoom : 1, 1 - std::exp(-ZoomEasing * Time::Delta()));
    if (_holdDist > 0) applier->examineDistance = _holdDist * _zoomShown;
    // The focus distance above is still updated during a keep, but pose and `_lift` are left alone
    // from here on.
    if (_state == State::Keeping) return;

    // `_lift` runs evenly from 0 to 1 in half a second and stops exactly at its target, which the
    // two comparisons below rely on.
    _lift = MoveTowards(_lift, _state == State::Returning ? 0.0f : 1.0f, Time::Delta() / LiftSeconds);
    if (_state == State::Lifting && _lift == 1) _state = State::Holding;
    if (_state == State::Returning && _lift == 0) {
        FinishPutBack();
        return;
    }

    const Transform& head = *player->head;
    const float eased = Smoothstep(_lift);
    // The goal is worked out anew each frame from the head, while the start stays at the resting
    // place. Returning runs the same path backwards.
    const Vec3 onPath = Lerp(_held->restPos, head.ToWorld(_holdLocalPos * _zoomShown), eased);
    // The sine is 0 at both ends and 1 halfway, so the arc adds 0.12 of height in the middle and
    // nothing on the sand or in the hand.
    _held->Object().SetPose(onPath + Up * ArcHeight * std::sin(eased * Pi),
                            Slerp(_held->restRot, _spin * head.Rotation() * _holdLocalRot, eased));
}

void DemoFinds::EmptyHand()
{
    _held = nullptr;
    _state = State::Idle;
    // At 0, `UpdateShadowDistance` restores the shadows. Spin and zoom are left as they are, since
    // `PlanHoldPose` resets them for the next find.
    _lift = 0;
    applier->examineDistance = 0;
}

}  // namespace Quillmarsh::Demo
