/*
 * Turns a model for viewing and sets it on the view's axis, just far enough away to fit. `Pose`
 * rotates first, then centres the model on the eye, measures it in view space and pushes it out.
 * Each step measures what the one before left, so their order is fixed.
 */
#include "LookDev/Objects/LookDevHold.h"

#include "Engine/Render/Mesh.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::LookDev::LookDevHold {
namespace {

constexpr float FlatBelow = 0.45f;  ///< Thinnest side over longest.
constexpr float FlatTip = 0.8f;     ///< Of the way from facing up to facing the eye.
constexpr float RoundTip = 0.5f;
constexpr float Turn = 35;

Quat HoldRotation(const Mesh* mesh, Vec3 forward)
{
    const Quat rest = mesh ? LookDevObjectSeating::RestRotation(*mesh) : NoRotation;
    const Vec3 size = mesh ? mesh->LocalBounds().Size() : Vec3(1);
    // Sides of 2, 5 and 6 give 0.33, which is flat. With a level view that tips the model 72
    // degrees towards the eye, against 45 for a round one.
    const bool flat = std::min({size.x, size.y, size.z}) / std::max({size.x, size.y, size.z, 1e-5f}) < FlatBelow;
    const Quat tip = Slerp(NoRotation, FromToRotation(Up, -forward), flat ? FlatTip : RoundTip);
    return tip * Euler(0, Turn, 0) * rest;
}

}  // namespace

float Pose(SceneObject& root, Vec3 eye, Quat view, float verticalFov, float aspect, float fill, float minDistance)
{
    const Vec3 forward = view * Forward;
    root.SetRotation(HoldRotation(LookDevObjectSeating::FirstMesh(root), forward));
    root.SetPosition(root.Position() + eye - LookDevObjectSeating::WorldBounds(root).centre);

    const Bounds seen = LookDevObjectSeating::BoundsIn(root, inverse(Trs(eye, view))).value_or(Bounds{});
    // The view-aligned box need not be centred on the eye, so its offset is added to get the full
    // reach from the axis.
    const Vec3 half = abs(seen.centre) + seen.extents;
    const float slope = std::tan(verticalFov / 2 * Deg2Rad) * fill;
    // Half the depth is added so that the nearest face fits, not just the middle. With a half
    // height of 0.05 and a slope of 0.25, the centre lies 0.2 beyond that half depth.
    const float away = std::max(minDistance, half.z + std::max(half.y / slope, half.x / (slope * aspect)));
    root.SetPosition(root.Position() + forward * away);
    return away;
}

}  // namespace Quillmarsh::LookDev::LookDevHold
