#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

#include <memory>

namespace Quillmarsh::inline Engine {

class SceneObject;
class Twins;

/// A routine that a component has started. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    bool Running() const;
    /// Ends the routine where it waits and destroys its locals. A routine that stops itself ends at its next wait.
    void Stop();

private:
    friend class RoutineRunner;
    std::weak_ptr<struct RunningRoutine> _routine;
};

/// One role of a scene object. The scene calls it through its life, in this order:
///
///     OnCreate    once, as soon as its object is active
///     OnEnable    whenever it becomes enabled on an active object
///     Start       once, before its first Update
///     Update      every frame
///     LateUpdate  every frame, after all Updates and routines
///     OnDisable   whenever it stops being enabled on an active object, also before it is destroyed
///     OnDestroy   once, if OnCreate was called; the objects destroyed along with it still exist
///
/// Nothing may rely on the order among components.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool Live() const { return _live; }

    /// Takes the component off its object at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait, and from then on once per frame after the Updates. It goes on while
    /// the component is disabled and ends with its destruction.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application has lost the focus or is about to end: the moment to save.
    virtual void OnPause() {}
    /// Adds this component's like to the clone of its object. Without an override it is left out of clones.
    virtual void CloneOnto(SceneObject& /*twin*/, const Twins& /*twins*/) const {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Makes the calls that are due after a change of this component's or its object's state.
    void Refresh();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};

}  // namespace Quillmarsh::inline Engine
