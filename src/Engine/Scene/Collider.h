#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quillmarsh::inline Engine {

/// A shape in its object's own space that rays can hit. Nothing moves or bumps; a collider is only there to be tapped.
class Collider : public Component {
public:
    Vec3 centre{0};

    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().LocalToWorld()); }
    /// Metres along the ray to where it enters the shape; none when it misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    virtual Bounds LocalBounds() const = 0;
    /// The t at which origin + t * step enters the shape, both being relative to `centre`; negative for a miss.
    virtual float Entry(Vec3 origin, Vec3 step) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    Bounds LocalBounds() const override { return {centre, size / 2.0f}; }
    float Entry(Vec3 origin, Vec3 step) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Bounds LocalBounds() const override { return {centre, Vec3(radius)}; }
    float Entry(Vec3 origin, Vec3 step) const override;
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{0};
};

/// The nearest enabled collider of an active object on one of `layers` that the ray enters within `maxDistance`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = AllLayers);

}  // namespace Quillmarsh::inline Engine
