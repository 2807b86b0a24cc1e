#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace Quillmarsh::inline Engine {

/// Triangles in memory, which any thread may build. Each vertex list is empty or as long as `positions`.
/// A front face winds clockwise.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;  ///< Along +u; w times cross(normal, tangent) runs along +v.
    std::vector<Vec4> colors;    ///< Handed to the shader as they are.
    std::vector<Vec2> uv;
    std::vector<Vec4> uv2;  ///< Whatever else a shader wants per vertex.
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;

    /// One metre each way, about the origin.
    static MeshData Cube();
    /// One metre square in the x/y plane, about the origin, facing -z.
    static MeshData Quad();

    /// Empties the lists and keeps their memory.
    void Clear();
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Joins vertices laid out as `lines` runs of `perLine`, from `first` on. Seen from the front, with the
    /// vertices of a run going up, the next run lies to the right.
    void AddGrid(int lines, int perLine, std::uint32_t first = 0);

    /// Smooth normals, weighted by the triangles' areas.
    void RecalculateNormals();
    /// Needs normals; without texture coordinates the tangents are merely perpendicular to them.
    void RecalculateTangents();
};

}  // namespace Quillmarsh::inline Engine
