#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Quillmarsh::Demo {

/// Keeps its object's rect on the part of the screen that no notch or curved corner covers.
class DemoSafeArea : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Rect _applied;
};

}  // namespace Quillmarsh::Demo
