#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"

/// How deep each type of find lies in the sand, and the shape by which it is tapped.
namespace Quillmarsh::World::BeachObjectSeating {

inline constexpr float MaxTilt = 8;  ///< Degrees.

/// The least and the most of its height by which a find sinks. The type's case does not count.
Vec2 SinkRange(std::string_view type);
/// Replaces the root's own colliders by one that fits around the model.
void FitCollider(SceneObject& root);
Bounds WorldBounds(const SceneObject& root);
/// Seats a model as it is, at a random tilt and a random depth for its type.
void Seat(SceneObject& root, Vec3 groundPoint, Vec3 groundNormal, float yawDegrees, std::string_view type);

}  // namespace Quillmarsh::World::BeachObjectSeating
