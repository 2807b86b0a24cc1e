#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <span>

namespace Quillmarsh::inline Engine {

class SceneObject;

/// Where a scene object is: its placement relative to its parent, and what that comes to in the world.
///
/// Every transform is a `SceneObject`; a field of type `Ref<Transform>` says that only the place matters.
class Transform : public Referable {
public:
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) { SetLocal(position, _rotation, _scale); }
    void SetLocalRotation(Quat rotation) { SetLocal(_position, rotation, _scale); }
    void SetLocalScale(Vec3 scale) { SetLocal(_position, _rotation, scale); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales up the hierarchy; exact unless an unevenly scaled parent has a turned child.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 RightAxis() const { return Rotation() * Right; }
    Vec3 UpAxis() const { return Rotation() * Up; }
    Vec3 ForwardAxis() const { return Rotation() * Forward; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return inverse(LocalToWorld()); }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(WorldToLocal(), worldPoint); }

    SceneObject* Parent() const { return _parent; }
    /// In the order in which they became children. Not to be held across a change of the hierarchy.
    std::span<SceneObject* const> Children() const { return _children; }

private:
    friend class SceneObject;
    friend class Scene;

    Transform() = default;
    ~Transform() = default;

    void Moved();

    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    mutable Mat4 _localToWorld{1};
    mutable bool _stale = false;
};

}  // namespace Quillmarsh::inline Engine
