/*
 * Turns the body by the yaw and tilts only the head, so the feet stay level wherever the view
 * points.
 */
#include "Demo/Walker/WalkerBody.h"

namespace Quillmarsh::Demo {

void WalkerBody::OnCreate()
{
    _camera = head->Get<Engine::Camera>();
    _baseFov = _camera->fieldOfView;
    // Named in full, so that creation runs this version even where a subclass overrides `Place`.
    WalkerBody::Place(Feet(), EulerAngles(Object().Rotation()).y, startPitch);
}

void WalkerBody::Place(Vec3 feet, float yaw, float pitch)
{
    _yaw = yaw;
    _pitch = pitch;
    _speed = 0;
    Object().SetPosition(feet);
    head->SetLocalPosition(Up * eyeHeight);
    Pose(pitch);
}

void WalkerBody::Pose(float shownPitch)
{
    Object().SetRotation(AngleAxis(_yaw, Up));
    head->SetLocalRotation(AngleAxis(shownPitch, Right));
}

}  // namespace Quillmarsh::Demo
