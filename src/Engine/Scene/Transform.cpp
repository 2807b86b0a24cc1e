/*
 * Stores placement relative to the parent and works out world values on demand: a change marks the
 * branch stale, and the next read rebuilds the matrices it needs.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale)
{
    _position = position;
    _rotation = rotation;
    _scale = scale;
    Moved();
}

Quat Transform::Rotation() const
{
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Transform::Scale() const
{
    return _parent ? _parent->Scale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // The conjugate is the inverse of a unit quaternion, so this takes off the parent's turn.
    SetLocalRotation(normalize(_parent ? conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& Transform::LocalToWorld() const
{
    if (_stale) {
        const Mat4 local = Trs(_position, _rotation, _scale);
        // This freshens the parents too, so no fresh transform has a stale parent, which the early
        // return in Moved relies on.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _stale = false;
    }
    return _localToWorld;
}

void Transform::Moved()
{
    if (_stale) return;  // then so is everything below
    _stale = true;
    for (SceneObject* child : _children)
        child->Moved();
}

}  // namespace Quillmarsh::inline Engine
