#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <string>
#include <string_view>

namespace Quillmarsh::inline Engine {

/// Which of the 32 layers a camera draws or a ray meets; bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// A named place in the scene that owns components and child objects. Made by `Scene::Create` or `AddChild`.
class SceneObject final : public Transform {
public:
    enum class Keep { LocalPlacement, WorldPlacement };

    std::string name;
    int layer = 0;  ///< 0 to 31.

    /// A new object at this one's origin and on its layer.
    SceneObject& AddChild(std::string childName);
    /// Makes this the last child of `parent`, also when it was a child already; null makes it a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPlacement);
    /// The first object of that name below this one, depth first.
    SceneObject* FindBelow(std::string_view wanted) const;

    bool ActiveSelf() const { return _activeSelf; }
    /// Itself active, as are all its parents.
    bool Active() const { return _active; }
    void SetActive(bool active);

    /// Destroys the object with its children and components at the end of the frame.
    void Destroy();

    /// Adds a component. On an active object it is created and enabled before this returns, so to set its fields
    /// first, add it inside `Scene::Assemble`.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The first T on this object or, failing that, on the nearest parent that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// The first T on this object or below it, depth first, whether active or not.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->GetInChildren<T>();
        return found;
    }

    /// Calls visit(T&) for every T on this object and below it, depth first, whether active or not. What `visit`
    /// adds to an object is not visited.
    template <class T>
    void ForEachInChildren(auto&& visit) const
    {
        const std::size_t childCount = _children.size();
        for (std::size_t i = 0, count = _components.size(); i < count; ++i)
            if (auto* found = dynamic_cast<T*>(_components[i].get())) visit(*found);
        for (std::size_t i = 0; i < std::min(childCount, _children.size()); ++i)
            _children[i]->ForEachInChildren<T>(visit);
    }

private:
    friend class Scene;

    SceneObject() = default;

    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& affected);

    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = true;
    bool _survivesLoads = false;
    bool _dying = false;
};

}  // namespace Quillmarsh::inline Engine
