/*
 * Owns the objects of the running game and drives their components through frames, loads and
 * destruction. `BeginFrame` swaps scenes and makes the due `Start` calls, `Update` and
 * `LateUpdate` follow, and `DestroyDoomed` carries out the destructions that were only noted until
 * then. Added or changed components pass through `Refresh`, which calls them at once or, while
 * `Assemble` is building, queues them. The component list and the registries in the shared `State`
 * hold plain pointers, so `Bury` must clear those before it frees anything.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/RoutineRunner.h"

#include <map>

namespace Quillmarsh::inline Engine {

struct Scene::State {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> components;  ///< Oldest first.
    std::vector<std::shared_ptr<Registry>> registries;

    int assembling = 0;
    std::vector<Ref<Component>> awaitingRefresh;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::string name;
    std::optional<std::string> next;
    bool playing = true;

    /// By index, because a callback may add components.
    void ForEachComponent(auto&& visit) const
    {
        // The size is read anew on each pass, so what a callback adds is visited in the same walk.
        for (std::size_t i = 0; i < components.size(); ++i)
            visit(*components[i]);
    }
};

Scene::State& Scene::TheState()
{
    static PerRun<State> s_state;
    return *s_state;
}

SceneObject* Twins::Of(SceneObject* original) const
{
    const auto found = _twins.find(original);
    return found == _twins.end() ? original : found->second;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = *TheState().objects.emplace_back(new SceneObject);
    object.name = std::move(name);
    if (parent) object.SetParent(parent);
    return object;
}

SceneObject& Scene::Clone(const SceneObject& original, SceneObject* parent)
{
    Twins twins;
    // Nothing is called until the whole copy stands, and all twins exist before the first
    // CloneOnto asks for one.
    Assemble([&] {
        CloneObjects(original, nullptr, twins);
        // Attached only after the objects are copied: were `original` itself the parent, the walk
        // would meet the growing clone among the children.
        twins._twins[&original]->SetParent(parent);
        CloneComponents(original, twins);
    });
    return *twins._twins[&original];
}

void Scene::CloneObjects(const SceneObject& original, SceneObject* parent, Twins& twins)
{
    SceneObject& twin = Create(original.name, parent);
    twin.layer = original.layer;
    twin.SetLocal(original._position, original._rotation, original._scale);
    // Copies the object's own flag and not the state inherited from its parents, so the clone
    // follows its new parent.
    twin.SetActive(original._activeSelf);
    twins._twins[&original] = &twin;
    for (const SceneObject* child : original._children)
        CloneObjects(*child, &twin, twins);
}

void Scene::CloneComponents(const SceneObject& original, const Twins& twins)
{
    const auto found = twins._twins.find(&original);
    if (found == twins._twins.end()) return;  // the clone itself, placed under its original
    SceneObject& twin = *found->second;
    for (const auto& component : original._components) {
        const std::size_t before = twin._components.size();
        component->CloneOnto(twin, twins);
        if (twin._components.size() > before) twin._components.back()->SetEnabled(component->_enabled);
    }
    for (const SceneObject* child : original._children)
        CloneComponents(*child, twins);
}

void Scene::Assemble(const std::function<void()>& build)
{
    State& state = TheState();
    ++state.assembling;
    build();
    // Only the outermost call goes on: a Clone inside a scene's build leaves its components queued
    // until that build is done.
    if (--state.assembling > 0) return;
    // Taken out of the state first, as these calls may assemble again. For a component queued
    // twice, the second Refresh finds nothing changed.
    for (const Ref<Component>& component : std::exchange(state.awaitingRefresh, {}))
        if (component) component->Refresh();
}

std::shared_ptr<Registry> Scene::Register(Registry::Cast cast)
{
    State& state = TheState();
    const auto registry = state.registries.emplace_back(std::make_shared<Registry>(cast));
    state.ForEachComponent([&](Component& component) { registry->Offer(component); });
    return registry;
}

void Scene::Enrol(Component& component)
{
    State& state = TheState();
    state.components.push_back(&component);
    for (const auto& registry : state.registries)
        registry->Offer(component);
    // Comes last, so that an OnCreate that looks through `All` already finds its own component
    // there.
    Refresh(component);
}

void Scene::Refresh(Component& component)
{
    if (State& state = TheState(); state.assembling > 0)
        state.awaitingRefresh.emplace_back(component);
    else
        component.Refresh();
}

SceneObject* Scene::Find(std::string_view name)
{
    for (const auto& object : TheState().objects)
        if (object->Active() && object->name == name) return object.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::Roots()
{
    std::vector<SceneObject*> roots;
    for (const auto& object : TheState().objects)
        if (!object->Parent()) roots.push_back(object.get());
    return roots;
}

std::size_t Scene::ObjectCount()
{
    return TheState().objects.size();
}

void Scene::Define(std::string name, std::function<void()> build)
{
    TheState().builders[std::move(name)] = std::move(build);
}

bool Scene::Load(std::string_view name)
{
    State& state = TheState();
    if (!state.builders.contains(name)) return false;
    // Only noted here, so the caller's objects outlive the call; a second Load before the next
    // frame replaces the first.
    state.next = name;
    return true;
}

const std::string& Scene::Name()
{
    return TheState().name;
}

void Scene::KeepAcrossLoads(SceneObject& root)
{
    root._survivesLoads = true;
}

bool Scene::Playing()
{
    return TheState().playing;
}

void Scene::SetPlaying(bool playing)
{
    TheState().playing = playing;
}

void Scene::BeginFrame()
{
    State& state = TheState();
    if (state.next) {
        for (SceneObject* root : Roots())
            if (!root->_survivesLoads) root->Destroy();
        DestroyDoomed();
        // The old scene's last callbacks have still read the old name. `next` is emptied before
        // the build, so a Load called by the build holds for the following frame.
        state.name = *std::exchange(state.next, std::nullopt);
        Time::MarkSceneLoad();
        Assemble(state.builders[state.name]);
    }
    state.ForEachComponent([](Component& component) {
        if (component._live && !std::exchange(component._started, true)) component.Start();
    });
}

void Scene::Update()
{
    TheState().ForEachComponent([](Component& component) {
        // A component added during this frame's Updates may be live already, but waits for the
        // next BeginFrame to be started.
        if (component._live && component._started) component.Update();
    });
    RoutineRunner::ResumeAll();
}

void Scene::LateUpdate()
{
    TheState().ForEachComponent([](Component& component) {
        if (component._live && component._started) component.LateUpdate();
    });
}

void Scene::Pause()
{
    TheState().ForEachComponent([](Component& component) {
        if (component._created) component.OnPause();
    });
}

void Scene::Clear()
{
    while (ObjectCount() > 0) {
        for (SceneObject* root : Roots())
            root->Destroy();
        DestroyDoomed();
    }
}

void Scene::Doom(SceneObject& object)
{
    TheState().doomedObjects.emplace_back(object);
}

void Scene::Doom(Component& component)
{
    TheState().doomedComponents.emplace_back(component);
}

void Scene::DestroyDoomed()
{
    State& state = TheState();
    // The callbacks below may doom more, which then gets a round of its own.
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        std::vector<Component*> dying;
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {}))
            if (component && !std::exchange(component->_dying, true)) dying.push_back(component.Get());
        for (const Ref<SceneObject>& object : std::exchange(state.doomedObjects, {}))
            if (object) MarkDying(*object, dying);

        // With `_dying` set this can only disable. In each round, the OnDisable calls due here
        // come before the first OnDestroy.
        for (Component* component : dying)
            component->Refresh();
        for (Component* component : dying)
            if (component->_created) component->OnDestroy();
        // Done after the callbacks, to end also the routines that these have started.
        for (Component* component : dying)
            component->StopAllRoutines();
        Bury(dying);
    }
}

void Scene::MarkDying(SceneObject& object, std::vector<Component*>& dying)
{
    object._dying = true;
    // The flag keeps a component that was doomed both on its own and with its object from being
    // listed twice.
    for (const auto& component : object._components)
        if (!std::exchange(component->_dying, true)) dying.push_back(component.get());
    for (SceneObject* child : object._children)
        MarkDying(*child, dying);
}

void Scene::Bury(const std::vector<Component*>& dying)
{
    State& state = TheState();
    std::erase_if(state.components, [](const Component* component) { return component->_dying; });
    for (const auto& registry : state.registries)
        std::erase_if(registry->members, [](const Registry::Member& member) { return member.component->_dying; });

    // Destructors run last, with the scene's lists in order and every reference to the dead already false.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    // Declared after `deadObjects` and therefore destroyed before it, so a component's destructor
    // runs while its object still exists.
    std::vector<std::unique_ptr<Component>> deadComponents;
    for (Component* component : dying) {
        auto& siblings = component->_object->_components;
        const auto owned = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        deadComponents.push_back(std::move(*owned));
        siblings.erase(owned);
        component->Expire();
    }
    for (auto& object : state.objects) {
        if (!object->_dying) continue;
        // What a last callback has hung on a dying object gets its own round, and the object waits for it.
        const bool burdened =
            !object->_components.empty() || !std::ranges::all_of(object->_children, &SceneObject::_dying);
        object->Detach();
        if (burdened) {
            // Dooming it again makes DestroyDoomed go round once more, where MarkDying gathers the
            // latecomers.
            object->Destroy();
            continue;
        }
        // No child may keep a parent pointer to the freed object. Detach shortens this very list,
        // hence the loop on its end.
        while (!object->_children.empty())
            object->_children.back()->Detach();
        object->Expire();
        deadObjects.push_back(std::move(object));
    }
    // Moved-out entries are null and go only now, as erasing inside the loop would upset its
    // iterators.
    std::erase(state.objects, nullptr);
}

}  // namespace Quillmarsh::inline Engine
