/*
 * Edits the object tree and carries changes of parent or active flag down the branch. `SetParent`
 * and `SetActive` both end in `RefreshActive`, which marks what changed and then has the scene
 * refresh the components concerned; destruction is only handed to the scene.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {

SceneObject& SceneObject::AddChild(std::string childName)
{
    SceneObject& child = Scene::Create(std::move(childName), this);
    child.layer = layer;
    return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // Read before the parent changes, since all three are worked out through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    Detach();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    Moved();
    if (keep == Keep::WorldPlacement) {
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetLocalScale(parent ? scale / parent->Scale() : scale);
        SetPose(position, rotation);
    }
    RefreshActive();
}

SceneObject* SceneObject::FindBelow(std::string_view wanted) const
{
    for (SceneObject* child : _children)
        if (SceneObject* found = child->name == wanted ? child : child->FindBelow(wanted)) return found;
    return nullptr;
}

void SceneObject::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::Destroy()
{
    Scene::Doom(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    // Set before Enrol, which may refresh the component at once and so read its object.
    added._object = this;
    Scene::Enrol(added);
    return added;
}

void SceneObject::Detach()
{
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

void SceneObject::RefreshActive()
{
    // The whole branch is marked before anything is called, since a callback may change the hierarchy again.
    static std::vector<Ref<Component>> s_affected;
    // Nested calls share the list: if the outer one holds entries 0 to 2, the inner one starts at
    // 3 and cuts back to 3.
    const std::size_t first = s_affected.size();
    MarkActive(s_affected);
    for (std::size_t i = first, end = s_affected.size(); i < end; ++i)
        if (Component* component = s_affected[i].Get()) Scene::Refresh(*component);
    s_affected.resize(first);
}

void SceneObject::MarkActive(std::vector<Ref<Component>>& affected)
{
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // While this object's state stays the same, nothing below it needs a call either.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components)
        affected.emplace_back(*component);
    for (SceneObject* child : _children)
        child->MarkActive(affected);
}

}  // namespace Quillmarsh::inline Engine
