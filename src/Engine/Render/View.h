#pragma once

#include "Engine/Core/Geometry.h"

namespace Quillmarsh::inline Engine {

/// What is being looked through: a camera, or the sun on its behalf.
///
/// Its matrices take points relative to the camera's eye. Kilometres along the shore, a matrix that held the eye's
/// position would lose the millimetres that a shell in the hand is made of.
struct View {
    Vec3 eye{0};
    Mat4 eyeToView{1};
    Mat4 viewToClip{1};
    bool fromTheSun = false;

    Mat4 EyeToClip() const { return viewToClip * eyeToView; }
    /// Sets the matrices of Engine/Camera.glsl.
    void Publish() const;
};

}  // namespace Quillmarsh::inline Engine
