#pragma once

#include "Kit/Piece.h"
#include "Kit/TexelMap.h"

namespace Quillmarsh::Forge {

/// A painted piece, texel by texel, independent of the mesh that will wear it.
struct Painting {
    std::vector<Coat> coats;    ///< With the shade of the form's hollows in their colour.
    std::vector<Vec3> normals;  ///< Of the surface with its relief, in the form's space.
};

/// `texels` is of the fine mesh, which needs normals.
Painting Paint(const Piece& piece, const TexelMap& texels);
/// Averages squares of `factor` texels each way.
Painting Reduced(const Painting& painting, int side, int factor);

}  // namespace Quillmarsh::Forge
