/*
 * Switches things off and stores for each a step that puts it back. Steps hold a Ref and check it,
 * because a scene change may remove the object first.
 */
#include "Bench/Switches.h"

#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Bench {

void Switches::Disable(Ref<Component> component)
{
    if (!component) return;
    component->SetEnabled(false);
    OnUndo([component] {
        if (component) component->SetEnabled(true);
    });
}

void Switches::Deactivate(std::string_view name)
{
    const Ref<SceneObject> object = Scene::Find(name);
    if (!object) return;
    object->SetActive(false);
    OnUndo([object] {
        if (object) object->SetActive(true);
    });
}

void Switches::Ablate(int features)
{
    if (features == 0) return;
    ShaderGlobals().Set("_LD_Ablate", features);
    // Goes back to 0, not to an earlier mask.
    OnUndo([] { ShaderGlobals().Set("_LD_Ablate", 0); });
}

void Switches::Undo()
{
    // The list is emptied first, so a second Undo does nothing.
    for (const auto& step : std::exchange(_steps, {}))
        step();
}

}  // namespace Quillmarsh::Bench
