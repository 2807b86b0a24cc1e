#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

/// Lays a model on its thinnest side and beds it into the sand. A model is an object with renderers on or below it.
namespace Quillmarsh::LookDev::LookDevObjectSeating {

/// What stands before the first underscore: "shell" of "shell_clam_01".
std::string TypeOf(std::string_view assetName);
/// The least and the most of its height by which a find of this type sinks.
Vec2 SinkRange(std::string_view type);

/// Turns the mesh's thinnest axis up, then tilts it by so many degrees about x and z.
Quat RestRotation(const Mesh& mesh, Vec2 randomTilt = Vec2(0));

/// Turns the model from `baked`, its rest rotation, onto the slope, and sinks it by a share of its height.
void Seat(SceneObject& root, Vec3 groundPoint, Vec3 groundNormal, float yawDegrees, float sinkFraction, bool flip,
          Quat baked);
/// Takes the present local rotation as the rest rotation.
void Seat(SceneObject& root, Vec3 groundPoint, Vec3 groundNormal, float yawDegrees, float sinkFraction, bool flip);
/// Moves the model straight up or down until that share of its height is below `groundY`; more, if it is flat.
void Sink(SceneObject& root, float groundY, float sinkFraction);

/// Null when the model has no mesh.
const Mesh* FirstMesh(const SceneObject& root);
/// Around the corners of every renderer's own bounds, in the space that `worldToSpace` leads to; none without one.
std::optional<Bounds> BoundsIn(const SceneObject& root, const Mat4& worldToSpace);
/// Without a renderer, a point at the root.
Bounds WorldBounds(const SceneObject& root);

}  // namespace Quillmarsh::LookDev::LookDevObjectSeating
