#pragma once

#include "Engine/Scene/SceneObject.h"

/// How a find is held up to be looked at.
namespace Quillmarsh::LookDev::LookDevHold {

/// Tips the model's broad side towards the eye and pushes it out along the view until it takes up `fill` of the
/// view's height or width. Returns the metres from the eye to its centre, at least `minDistance`.
float Pose(SceneObject& root, Vec3 eye, Quat view, float verticalFov, float aspect, float fill, float minDistance);

}  // namespace Quillmarsh::LookDev::LookDevHold
