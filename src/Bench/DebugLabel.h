#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {
class Text;
}

namespace Quillmarsh::Bench {

/// Shows the latest frame times in the screen's top left corner, over a line that says what is being measured.
class DebugLabel : public Component {
public:
    std::string status = "starting";

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<Text> _text;
};

}  // namespace Quillmarsh::Bench
