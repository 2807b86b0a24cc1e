/*
 * Turns changes of a component's state into its lifecycle calls, and passes destruction and
 * routines on to the scene and the runner.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/RoutineRunner.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) != enabled) Scene::Refresh(*this);
}

void Component::Destroy()
{
    Scene::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    RoutineRunner::StopAllOf(*this);
}

void Component::Refresh()
{
    if (!_created && !_dying && _object->Active()) {
        _created = true;
        OnCreate();
    }
    const bool live = _created && _enabled && !_dying && _object->Active();
    // Stored before the callback, so that an OnEnable which disables the component comes back in
    // here and gets its OnDisable.
    if (std::exchange(_live, live) == live) return;
    if (live)
        OnEnable();
    else
        OnDisable();
}

}  // namespace Quillmarsh::inline Engine
