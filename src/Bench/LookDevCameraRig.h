#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::Bench {

/// Places the camera on its object from a few authored numbers. The benches then move and turn it.
class LookDevCameraRig : public Component {
public:
    // Views as (pitch, yaw).
    static constexpr Vec2 HorizonView{10, 20};
    static constexpr Vec2 LookUpView{-10, 40};

    Vec3 feetPosition{0};
    float eyeHeight = 1.7f;  ///< At least 0.1.
    float pitchDown = 58;    ///< 0 to 90.
    float yaw = 0;           ///< -180 to 180.
    float verticalFov = 55;  ///< 20 to 90.

    /// Goes back to the authored view.
    void Apply();
    void Turn(Vec2 view) { Object().SetRotation(Euler(view.x, view.y, 0)); }

private:
    void OnEnable() override { Apply(); }
};

}  // namespace Quillmarsh::Bench
