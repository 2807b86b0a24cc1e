/*
 * Measures a model and poses it on the ground. `Seat` sets the whole rotation first and `Sink`
 * then moves the model up or down, because its height is that of the world bounds as turned. The
 * measuring all rests on `BoundsIn`, which joins the renderers' bounds in whatever space is asked
 * for.
 */
#include "LookDev/Objects/LookDevObjectSeating.h"

#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/BeachObjectSeating.h"

namespace Quillmarsh::LookDev::LookDevObjectSeating {
namespace {

constexpr float FlatBelow = 0.2f;  ///< Height over width.
constexpr float FlatExtraSink = 0.15f;

Vec3 ThinnestAxis(Vec3 extents)
{
    // Ties go to x first, then to z, so a cube gives `Right`. Extents of 3, 1 and 2 give `Up`.
    if (extents.x <= extents.y && extents.x <= extents.z) return Right;
    return extents.y >= extents.z ? Forward : Up;
}

}  // namespace

std::string TypeOf(std::string_view assetName)
{
    const std::size_t underscore = assetName.find('_');
    // A name without an underscore is returned whole, and so is one that starts with it, which
    // would otherwise give an empty type.
    return std::string(underscore == 0 ? assetName : assetName.substr(0, underscore));
}

Vec2 SinkRange(std::string_view type)
{
    return World::BeachObjectSeating::SinkRange(type);
}

Quat RestRotation(const Mesh& mesh, Vec2 randomTilt)
{
    return Euler(randomTilt.x, 0, randomTilt.y) * FromToRotation(ThinnestAxis(mesh.LocalBounds().extents), Up);
}

void Seat(SceneObject& root, Vec3 groundPoint, Vec3 groundNormal, float yawDegrees, float sinkFraction, bool flip,
          Quat baked)
{
    const Quat over = flip ? Euler(180, 0, 0) : NoRotation;
    // Applied from right to left: rest rotation, flip, yaw, slope. With the yaw before the slope,
    // the model spins about the ground's normal and stays flush with it.
    root.SetPose(groundPoint, FromToRotation(Up, groundNormal) * Euler(0, yawDegrees, 0) * over * baked);
    Sink(root, groundPoint.y, sinkFraction);
}

void Seat(SceneObject& root, Vec3 groundPoint, Vec3 groundNormal, float yawDegrees, float sinkFraction, bool flip)
{
    // The root must still be in its rest rotation. Seating it again this way would take the seated
    // rotation for the rest one and add yaw and slope once more.
    Seat(root, groundPoint, groundNormal, yawDegrees, sinkFraction, flip, root.LocalRotation());
}

void Sink(SceneObject& root, float groundY, float sinkFraction)
{
    const Bounds bounds = WorldBounds(root);
    const Vec3 size = bounds.Size();
    // A model 0.1 high and 1 wide is flat, so a fraction of 0.1 becomes 0.25.
    const bool flat = size.y / std::max({size.x, size.z, 1e-4f}) < FlatBelow;
    const float sink = flat ? sinkFraction + FlatExtraSink : sinkFraction;
    // Puts the lowest point the sunken height below the ground: with ground at 1, a height of 0.2
    // and a sink of 0.25, it ends at 0.95.
    root.SetPosition(root.Position() + Up * (groundY - bounds.Min().y - size.y * sink));
}

const Mesh* FirstMesh(const SceneObject& root)
{
    const MeshRenderer* renderer = root.GetInChildren<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

std::optional<Bounds> BoundsIn(const SceneObject& root, const Mat4& worldToSpace)
{
    // Empty until the first renderer, since starting from a box at the origin would draw the
    // origin into the result.
    std::optional<Bounds> all;
    root.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
        const Bounds one = renderer.LocalBounds().Transformed(worldToSpace * renderer.Object().LocalToWorld());
        if (all)
            all->Enclose(one);
        else
            all = one;
    });
    return all;
}

Bounds WorldBounds(const SceneObject& root)
{
    return BoundsIn(root, Mat4(1)).value_or(Bounds{root.Position()});
}

}  // namespace Quillmarsh::LookDev::LookDevObjectSeating
