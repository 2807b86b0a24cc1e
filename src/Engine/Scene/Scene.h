#pragma once

#include "Engine/Scene/Registry.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>
#include <unordered_map>

namespace Quillmarsh::inline Engine {

/// While cloning: which new object stands for which original.
class Twins {
public:
    /// The clone of `original`, or `original` itself when it lies outside what is cloned.
    SceneObject* Of(SceneObject* original) const;

private:
    friend class Scene;
    std::unordered_map<const SceneObject*, SceneObject*> _twins;
};

/// The objects of the running game: makes them, finds them, and calls their components.
class Scene {
public:
    /// A new active object at the origin of `parent`, or of the world.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Copies an object and all below it, with the components that override `CloneOnto`.
    static SceneObject& Clone(const SceneObject& original, SceneObject* parent);
    /// Runs `build`, and only then creates and enables the components that it added, so that it can set their
    /// fields and wire them to one another first.
    static void Assemble(const std::function<void()>& build);

    /// The components that are a T, on active objects, enabled or not, oldest first. Allocates nothing.
    template <class T>
    static ComponentRange<T> All()
    {
        static PerRun<std::shared_ptr<Registry>> s_registry;
        if (!*s_registry) *s_registry = Register([](Component* any) -> void* { return dynamic_cast<T*>(any); });
        return ComponentRange<T>(**s_registry);
    }

    template <class T>
    static T* First()
    {
        const ComponentRange<T> all = All<T>();
        return all.begin() == all.end() ? nullptr : &*all.begin();
    }

    /// The first active object of that name.
    static SceneObject* Find(std::string_view name);
    static std::vector<SceneObject*> Roots();
    static std::size_t ObjectCount();

    /// Gives a scene its name. `build` runs as in `Assemble` whenever the scene is loaded.
    static void Define(std::string name, std::function<void()> build);
    /// Replaces the present scene as the next frame begins; false when there is no scene of that name.
    static bool Load(std::string_view name);
    static const std::string& Name();
    /// Lets a root object live on when another scene is loaded.
    static void KeepAcrossLoads(SceneObject& root);

    /// False only where a scene is looked at without being played; work that a frame would spread out is then
    /// done at once.
    static bool Playing();
    static void SetPlaying(bool playing);

    /// For the host: the steps of a frame, in this order, and the two application events.
    static void BeginFrame();
    static void Update();
    static void LateUpdate();
    static void DestroyDoomed();
    static void Pause();
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;
    struct State;

    static State& TheState();
    static std::shared_ptr<Registry> Register(Registry::Cast cast);
    static void Enrol(Component& component);
    static void Refresh(Component& component);
    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void MarkDying(SceneObject& object, std::vector<Component*>& dying);
    static void Bury(const std::vector<Component*>& dying);
    static void CloneObjects(const SceneObject& original, SceneObject* parent, Twins& twins);
    static void CloneComponents(const SceneObject& original, const Twins& twins);
};

}  // namespace Quillmarsh::inline Engine
