#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Quillmarsh::Bench {

/// Switches parts of the scene off and remembers how to put them back. A part that is missing, or gone by then, is
/// left alone.
class Switches {
public:
    void Disable(Ref<Component> component);
    /// The active object of that name.
    void Deactivate(std::string_view name);
    /// Has the shaders leave out the features of this mask; see `Ablated` in LookDev/Globals.glsl.
    void Ablate(int features);

    template <class Owner, class Base, class Value>
    void Set(Owner* owner, Value Base::* field, const std::type_identity_t<Value>& value)
    {
        if (!owner) return;
        OnUndo([kept = Ref<Owner>(owner), field, old = std::exchange(owner->*field, value)] {
            if (kept) (*kept).*field = old;
        });
    }

    void OnUndo(std::function<void()> step) { _steps.push_back(std::move(step)); }
    /// Puts each part back, in the order in which they were switched off.
    void Undo();

private:
    std::vector<std::function<void()>> _steps;
};

}  // namespace Quillmarsh::Bench
