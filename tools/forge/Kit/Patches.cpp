/*
 * Turns patches into a coarse and a fine mesh, stacking their maps upwards in one texture. A
 * coarse trial mesh shows by its signed volume whether the faces point inwards, and both final
 * meshes are then built with that one answer, so that they agree.
 */
#include "Kit/Patches.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float Gutter = 1.0f / 256;

MeshData Tessellate(int columns, std::initializer_list<Patch> patches, int refinement, bool reversed)
{
    MeshData mesh;
    float bottom = 0;
    const int across = columns * refinement;
    for (const Patch& patch : patches) {
        const int along = patch.rows * refinement;
        const Vec2 least = Vec2(0, bottom) + Gutter, most = Vec2(1, bottom + patch.mapShare) - Gutter;
        // The grid's indices start at the present vertex count, so this must precede the pushes
        // below.
        mesh.AddGrid(across + 1, along + 1, static_cast<std::uint32_t>(mesh.positions.size()));
        for (int column = 0; column <= across; ++column)
            for (int row = 0; row <= along; ++row) {
                const Vec2 uv = Vec2(column, row) / Vec2(across, along);
                // Running u backwards mirrors the sheet and so flips its faces, while the grid and
                // the map stay as they are.
                const PatchPoint point = patch.at(reversed ? 1 - uv.x : uv.x, uv.y);
                mesh.positions.push_back(point.position);
                mesh.uv2.push_back(point.grain);
                mesh.uv.push_back(mix(least, most, uv));
            }
        bottom += patch.mapShare;
    }
    return mesh;
}

bool IsInsideOut(const MeshData& mesh)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
        // Each triangle adds six times the signed volume of its tetrahedron with the origin; only
        // the sign of the sum matters.
        volume += dot(corner(0), cross(corner(1), corner(2)));
    }
    return volume < 0;
}

}  // namespace

Form FormOfPatches(int columns, std::initializer_list<Patch> patches)
{
    const bool reversed = IsInsideOut(Tessellate(columns, patches, 1, false));
    return {Tessellate(columns, patches, 1, reversed), Tessellate(columns, patches, Refinement, reversed)};
}

}  // namespace Quillmarsh::Forge
