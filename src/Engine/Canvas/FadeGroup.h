#pragma once

#include "Engine/Scene/Component.h"

namespace Quillmarsh::inline Engine {

/// One alpha and one pair of input switches for its object and everything below it. Groups nest.
class FadeGroup : public Component {
public:
    float alpha = 1;
    bool blocksInput = true;   ///< When off, the pointer passes through.
    bool interactable = true;  ///< When off, the controls do not answer.

    void SetTakesInput(bool takes) { blocksInput = interactable = takes; }
};

}  // namespace Quillmarsh::inline Engine
