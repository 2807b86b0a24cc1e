#pragma once

#include "Engine/Render/Camera.h"

namespace Quillmarsh::Demo {

/// The walker as the rest of the game sees it: a body that stands on the ground and carries the yaw, and on it a
/// head that carries the pitch and the camera. `DemoPlayer` adds the controls that move it.
class WalkerBody : public Component {
public:
    Ref<SceneObject> head;    ///< A child of the walker, with the camera on it.
    float eyeHeight = 1.7f;   ///< Metres above the feet.
    float startPitch = 50;    ///< Degrees below the horizon, at creation.
    float examinePitch = 30;  ///< The pitch that the view eases to while a find is lifted.

    /// The head's camera; null until the walker has been created.
    Engine::Camera* Camera() const { return _camera.Get(); }
    /// The field of view when the walker has not zoomed in.
    float BaseFov() const { return _baseFov; }
    Vec3 Feet() const { return Object().Position(); }
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    /// Metres per second.
    float Speed() const { return _speed; }

    /// For scripts: stands the walker still at `feet`, looking as given, at once.
    virtual void Place(Vec3 feet, float yaw, float pitch);

protected:
    void OnCreate() override;

    /// Turns the body to the yaw and tilts the head.
    void Pose(float shownPitch);

    float _yaw = 0;
    float _pitch = 0;
    float _speed = 0;

private:
    Ref<Engine::Camera> _camera;
    float _baseFov = 0;
};

}  // namespace Quillmarsh::Demo
