/*
 * Decides whether a control answers by climbing from its object to the root; one enabled fade
 * group that refuses is enough.
 */
#include "Engine/Canvas/Control.h"

#include "Engine/Canvas/FadeGroup.h"

namespace Quillmarsh::inline Engine {

bool Control::Interactable() const
{
    for (const SceneObject* above = &Object(); above; above = above->Parent())
        if (const auto* group = above->Get<FadeGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    return Live();
}

}  // namespace Quillmarsh::inline Engine
