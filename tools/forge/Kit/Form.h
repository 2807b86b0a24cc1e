#pragma once

#include "Engine/Render/MeshData.h"

namespace Quillmarsh::Forge {

/// How many fine edges lie along one coarse edge.
inline constexpr int Refinement = 4;

/// A bare shape in millimetres, as two meshes with one outline and one layout of texture coordinates.
///
/// Only triangles that wind clockwise in the texture are painted; the others show what lies under them there.
struct Form {
    MeshData coarse;
    /// Its `uv2` holds the grain: whatever coordinates the shape's maker wants to paint by.
    MeshData fine;
};

/// For each vertex, the first one in the same place. Seams in the texture split vertices that belong together.
std::vector<std::uint32_t> Twins(const std::vector<Vec3>& positions);

/// Normals that run smoothly across seams.
void SmoothNormals(MeshData& mesh, const std::vector<std::uint32_t>& twins);

}  // namespace Quillmarsh::Forge
