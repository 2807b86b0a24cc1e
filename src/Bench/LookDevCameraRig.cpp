/*
 * Stands the camera at eye height above the feet and resets its view and lens, undoing any later
 * move or turn.
 */
#include "Bench/LookDevCameraRig.h"

#include "Engine/Render/Camera.h"

namespace Quillmarsh::Bench {

void LookDevCameraRig::Apply()
{
    Object().SetPosition(feetPosition + Up * eyeHeight);
    Turn({pitchDown, yaw});

    auto& camera = Object().GetOrAdd<Camera>();
    camera.fieldOfView = verticalFov;
    camera.nearPlane = 0.05f;
    camera.farPlane = 6000;
}

}  // namespace Quillmarsh::Bench
