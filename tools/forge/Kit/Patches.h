#pragma once

#include "Kit/Form.h"

#include <functional>

namespace Quillmarsh::Forge {

struct PatchPoint {
    Vec3 position{0};
    Vec4 grain{0};
};

/// A sheet given by a function of u and v, each from 0 to 1.
struct Patch {
    int rows = 1;        ///< Of the coarse mesh, along v.
    float mapShare = 1;  ///< Of the texture's height; the shares of a form add up to 1.
    std::function<PatchPoint(float u, float v)> at;
};

/// The shape enclosed by sheets of which each begins (v = 0) where the last one ended (v = 1).
Form FormOfPatches(int columns, std::initializer_list<Patch> patches);

}  // namespace Quillmarsh::Forge
