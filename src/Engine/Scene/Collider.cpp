/*
 * Finds the nearest collider that a ray enters. Raycast filters the scene's colliders and keeps
 * the closest hit; Intersect takes the ray into the collider's own space, and the shape's Entry
 * gives the t at which it goes in. A negative t means no hit, so a ray that starts inside a box or
 * sphere does not hit it.
 */
#include "Engine/Scene/Collider.h"

#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr float Miss = -1;

}  // namespace

std::optional<float> Collider::Intersect(const Ray& ray) const
{
    // The direction keeps whatever length the matrix gives it, so that t still counts the world's metres.
    const Mat4 toLocal = Object().WorldToLocal();
    const Vec3 origin = TransformPoint(toLocal, ray.origin) - centre;
    const Vec3 step = TransformVector(toLocal, ray.direction);
    if (!IsFinite(origin) || !IsFinite(step)) return std::nullopt;  // scaled to nothing

    const float t = Entry(origin, step);
    return t >= 0 ? std::optional(t) : std::nullopt;
}

float BoxCollider::Entry(Vec3 origin, Vec3 step) const
{
    float enter = Miss;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these faces never crosses them, and dividing by zero could give NaN;
        // it only has to run between them.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half) return Miss;
            continue;
        }
        // With the sign of the step, `-side` is the face met first, whichever way the ray goes.
        const float side = std::copysign(half, step[axis]);
        enter = std::max(enter, (-side - origin[axis]) / step[axis]);
        leave = std::min(leave, (side - origin[axis]) / step[axis]);
    }
    return enter <= leave ? enter : Miss;
}

float SphereCollider::Entry(Vec3 origin, Vec3 step) const
{
    const float nearest = -dot(origin, step) / dot(step, step);
    const float halfChordSquared = Square(radius) - Square(length(origin + step * nearest));
    // The division turns a local length into t. For radius 1, an origin 3 before the centre and a
    // step of length 2, `nearest` is 1.5 and the entry 1.
    return halfChordSquared >= 0 ? nearest - std::sqrt(halfChordSquared) / length(step) : Miss;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::optional<RaycastHit> hit;
    for (Collider& collider : Scene::All<Collider>()) {
        if (!collider.Enabled() || (layers >> collider.Object().layer & 1) == 0) continue;
        const std::optional<float> t = collider.Intersect(ray);
        // The limit shrinks with each hit. One at exactly `maxDistance` counts, and of two equally
        // near the later wins.
        if (t && *t <= (hit ? hit->distance : maxDistance)) hit = RaycastHit{&collider, *t, ray.At(*t)};
    }
    return hit;
}

}  // namespace Quillmarsh::inline Engine
