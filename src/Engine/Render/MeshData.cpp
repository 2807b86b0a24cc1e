/*
 * Builds simple shapes and derives normals and tangents from triangles. `Cube` and `Quad` add
 * faces through `AddFace`, which appends four vertices and lets `AddGrid` join them into
 * triangles. The two recalculations add up a contribution from each triangle at its corners and
 * then normalise the sums. `RecalculateTangents` reads the normals, so they must be up to date and
 * as many as the positions.
 */
#include "Engine/Render/MeshData.h"

namespace Quillmarsh::inline Engine {
namespace {

void AddFace(MeshData& mesh, Vec3 centre, Vec3 normal, Vec3 up)
{
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // A normal of (0, 0, -1) with an up of (0, 1, 0) gives (1, 0, 0).
    const Vec3 right = cross(normal, up);
    // In this order the corners form two lines of two, as `AddGrid` expects.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        mesh.positions.push_back(centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        // The cross product of normal and `right` points against `up`, along which v grows, hence
        // the -1.
        mesh.tangents.emplace_back(right, -1);
        mesh.uv.push_back(uv);
    }
    mesh.AddGrid(2, 2, first);
}

/// Scaled to unit length however short it is, since the triangles of a shell are tiny.
Vec3 DirectionOr(Vec3 sum, Vec3 fallback)
{
    const float size = length(sum);
    // A sum of zero length, or one that is infinite or not a number, takes the fallback.
    return size > 0 && std::isfinite(size) ? sum / size : fallback;
}

}  // namespace

MeshData MeshData::Cube()
{
    MeshData cube;
    // Faces do not share vertices, as each needs its own normals, which makes 24 vertices and 36
    // indices. The top and bottom take `Forward` as their up, because a cross product with a
    // parallel `Up` would be zero.
    for (const Vec3 normal : {Right, -Right, Up, -Up, Forward, -Forward})
        AddFace(cube, normal * 0.5f, normal, normal.y == 0 ? Up : Forward);
    return cube;
}

MeshData MeshData::Quad()
{
    MeshData quad;
    AddFace(quad, Vec3(0), -Forward, Up);
    return quad;
}

void MeshData::Clear()
{
    [](auto&... lists) { (lists.clear(), ...); }(positions, normals, tangents, colors, uv, uv2, joints, weights,
                                                 indices);
}

void MeshData::AddGrid(int lines, int perLine, std::uint32_t first)
{
    // Three lines of four vertices give 2 by 3 cells and so 12 triangles. Fewer than two lines, or
    // two vertices per line, add nothing.
    for (int line = 0; line + 1 < lines; ++line) {
        for (int i = 0; i + 1 < perLine; ++i) {
            const std::uint32_t corner = first + line * perLine + i;
            const std::uint32_t beside = corner + perLine;
            AddTriangle(corner, corner + 1, beside);
            AddTriangle(beside, corner + 1, beside + 1);
        }
    }
}

void MeshData::RecalculateNormals()
{
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]];
        // Left at its length of twice the triangle's area, so that larger triangles weigh more in
        // the sum.
        const Vec3 area = cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += area;
    }
    for (Vec3& normal : normals)
        normal = DirectionOr(normal, Up);
}

void MeshData::RecalculateTangents()
{
    // Lengyel, "Computing tangent space basis vectors for an arbitrary mesh".
    std::vector<Vec3> alongU(positions.size(), Vec3(0));
    std::vector<Vec3> alongV(positions.size(), Vec3(0));
    // Without uv the sums stay zero, and every vertex gets some perpendicular of its normal as
    // tangent.
    for (std::size_t i = 0; !uv.empty() && i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec3 ab = positions[b] - positions[a], ac = positions[c] - positions[a];
        const Vec2 uvAb = uv[b] - uv[a], uvAc = uv[c] - uv[a];
        // Only the sign of the uv area is used, which turns mirrored triangles round. Dividing by
        // the area itself would fail where it is zero.
        const float hand = std::copysign(1.0f, uvAb.x * uvAc.y - uvAc.x * uvAb.y);
        for (const std::uint32_t corner : {a, b, c}) {
            alongU[corner] += (ab * uvAc.y - ac * uvAb.y) * hand;
            alongV[corner] += (ac * uvAb.x - ab * uvAc.x) * hand;
        }
    }

    tangents.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec3 normal = normals[i];
        // Crosses the normal with an axis that is not nearly parallel to it, for vertices whose
        // own sum gives no direction.
        const Vec3 anyPerpendicular = DirectionOr(cross(normal, std::abs(normal.y) < 0.9f ? Up : Forward), Right);
        // Takes away the part along the normal, so that the tangent lies in the surface.
        const Vec3 tangent = DirectionOr(alongU[i] - normal * dot(normal, alongU[i]), anyPerpendicular);
        tangents[i] = {tangent, dot(cross(normal, tangent), alongV[i]) < 0 ? -1 : 1};
    }
}

}  // namespace Quillmarsh::inline Engine
