/*
 * Decides how deep and how crooked a find lies, and gives it a collider to be tapped by. `Seat`
 * rolls tilt and depth afresh on each call and leaves the placing to `LookDevObjectSeating`. That
 * namespace asks for its sink ranges here, so the table below serves both.
 */
#include "LookDev/Objects/BeachObjectSeating.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Scene/Collider.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::World::BeachObjectSeating {
namespace {

namespace Seating = LookDev::LookDevObjectSeating;

constexpr std::pair<std::string_view, Vec2> SinkRanges[] = {
    {"stone", {0.25f, 0.35f}},    {"seaglass", {0.3f, 0.3f}}, {"shell", {0.1f, 0.3f}},
    {"driftwood", {0.15f, 0.2f}}, {"coral", {0.1f, 0.1f}},
};
constexpr Vec2 OtherSinkRange{0.15f, 0.15f};

constexpr float ShapelessRadius = 0.03f;
constexpr float LeastColliderSide = 0.005f;

}  // namespace

Vec2 SinkRange(std::string_view type)
{
    // Only the argument is lowered, so the names in the table must be in lower case.
    const std::string lower = Utf8::Lower(type);
    for (const auto& [name, range] : SinkRanges)
        if (name == lower) return range;
    return OtherSinkRange;
}

void FitCollider(SceneObject& root)
{
    root.ForEachInChildren<Collider>([&](Collider& old) {
        // The search also reaches objects below the root, whose colliders are left alone.
        if (&old.Object() != &root) return;
        old.SetEnabled(false);
        old.Destroy();
    });

    // Measured in the root's own space, so that the box fits however the root is turned.
    const std::optional<Bounds> bounds = Seating::BoundsIn(root, root.WorldToLocal());
    if (!bounds) {
        root.Add<SphereCollider>().radius = ShapelessRadius;
        return;
    }
    auto& box = root.Add<BoxCollider>();
    box.centre = bounds->centre;
    // Keeps the box of a paper-thin model from having no thickness.
    box.size = max(bounds->Size(), Vec3(LeastColliderSide));
}

Bounds WorldBounds(const SceneObject& root)
{
    return Seating::WorldBounds(root);
}

void Seat(SceneObject& root, Vec3 groundPoint, Vec3 groundNormal, float yawDegrees, std::string_view type)
{
    // A normal of almost no length cannot be normalized, so the ground then counts as level.
    const Vec3 normal = length(groundNormal) < 0.001f ? Up : normalize(groundNormal);
    const Vec2 tilt{Random::Range(-MaxTilt, MaxTilt), Random::Range(-MaxTilt, MaxTilt)};
    // The tilt goes in as the rest rotation and so replaces the root's present one. It is applied
    // before yaw and slope.
    Seating::Seat(root, groundPoint, normal, yawDegrees, Random::Range(SinkRange(type)), false,
                  Euler(tilt.x, 0, tilt.y));
}

}  // namespace Quillmarsh::World::BeachObjectSeating
