#pragma once

#include "Kit/Form.h"

#include <functional>

namespace Quillmarsh::Forge {

/// A shape given by the distance from its surface.
struct Solid {
    Vec3 reach{0};   ///< The shape lies within this of the origin along each axis, with two cells to spare.
    float cell = 1;  ///< The size of the smallest feature that is to be found.
    /// Negative inside. It need not be exact, but must not overstate by more than half.
    std::function<float(Vec3)> distance;
    /// Of a point on the surface; may be left out.
    std::function<Vec4(Vec3)> grain;
};

/// An even mesh of the surface with a vertex in each cell that it crosses (Gibson's surface nets).
MeshData SurfaceNet(const Solid& solid);

/// The coarse mesh gets at most `triangles`.
Form FormOfSolid(const Solid& solid, int triangles);

}  // namespace Quillmarsh::Forge
