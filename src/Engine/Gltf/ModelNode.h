#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Quillmarsh::inline Engine {

/// One object of a model's main scene. In a model's list, a parent comes before its children. -1 stands for none.
struct ModelNode {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
};

/// The nodes that move a skinned mesh.
struct ModelSkin {
    std::vector<int> joints;
    std::vector<Mat4> inverseBind;
};

}  // namespace Quillmarsh::inline Engine
