/*
 * Builds a rectangular patch of mesh that follows the beach's height, turned by a yaw in radians.
 * Each vertex takes its height and normal from the beach function itself, so the patch needs no
 * sand mesh to copy from.
 */
#include "Demo/Sand/DrapedGrid.h"

#include "Beach/Model/BeachFunction.h"

namespace Quillmarsh::Demo {
namespace {

using Beach::BeachFunction::Height;

constexpr std::uint32_t Columns = 33;
constexpr std::uint32_t Rows = 9;
// Keeps the patch from coinciding with the sand, where the two surfaces would flicker through each
// other.
constexpr float Lift = 0.004f;       ///< Metres above the sand.
constexpr float NormalStep = 0.05f;  ///< Metres to either side.

Vec3 GroundNormal(const Beach::BeachParams& beach, Vec2 p)
{
    // Height behind minus height ahead, per metre. Ground that rises 0.1 per metre along x gives
    // -0.1, so the normal leans back, away from the slope.
    const auto fall = [&](Vec2 step) { return (Height(beach, p - step) - Height(beach, p + step)) / (2 * NormalStep); };
    return Normalized(Vec3(fall({NormalStep, 0}), 1, fall({0, NormalStep})));
}

}  // namespace

MeshData DrapedGrid(const Beach::BeachParams& beach, Vec2 centre, float yaw, Vec2 size)
{
    // At yaw 0, right is +x and forward is +z, the second component of these ground vectors.
    const Vec2 right(std::cos(yaw), -std::sin(yaw));
    const Vec2 forward(std::sin(yaw), std::cos(yaw));

    MeshData grid;
    for (std::uint32_t row = 0; row < Rows; ++row) {
        for (std::uint32_t column = 0; column < Columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(Columns - 1, Rows - 1);
            const Vec2 offset = (uv - 0.5f) * size;
            const Vec2 p = centre + right * offset.x + forward * offset.y;
            grid.positions.push_back(AtHeight(p, Height(beach, p) + Lift));
            grid.normals.push_back(GroundNormal(beach, p));
            grid.tangents.emplace_back(AtHeight(right, 0), 1);
            grid.uv.push_back(uv);
            // The last row and column only close the cells before them. That makes 297 vertices
            // but 32 by 8 cells, or 512 triangles.
            if (row == Rows - 1 || column == Columns - 1) continue;

            const std::uint32_t corner = row * Columns + column;
            // The indices reach into the next row, whose vertices are added later in the loop.
            // Both triangles wind the same way, so they face the same side.
            grid.AddTriangle(corner, corner + Columns, corner + 1);
            grid.AddTriangle(corner + 1, corner + Columns, corner + Columns + 1);
        }
    }
    return grid;
}

}  // namespace Quillmarsh::Demo
