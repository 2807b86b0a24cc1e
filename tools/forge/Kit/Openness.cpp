/*
 * Finds how exposed each fine vertex is by looking at the form from many directions. For each one,
 * `Heights` draws the coarse mesh into a small grid of greatest heights, and the fine vertices
 * that face the light are compared with their cells. Both go through the same `toView`, without
 * which the heights could not be compared.
 */
#include "Kit/Openness.h"

#include "Kit/Raster.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int Directions = 96;
constexpr int Side = 128;
constexpr float Clearance = 1.5f / Side;  ///< Keeps a surface from shading itself.

/// Spread evenly over the sphere, along a golden spiral.
Vec3 Direction(int i)
{
    // Equal steps in height cut the sphere into equal areas. They run from 95/96 to -95/96, so no
    // light is parallel to `Up`, which the cross product in `Openness` relies on.
    const float y = 1 - (2 * i + 1.0f) / Directions, turn = 2.39996f * i;
    return AtHeight(Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - y * y), y);
}

/// The greatest z over each cell of the unit square.
std::vector<float> Heights(const MeshData& mesh, auto&& toView)
{
    std::vector<float> heights(Side * Side, 0);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return toView(mesh.positions[mesh.indices[i + k]]); };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        Rasterise(a, b, c, Side, [&](int cell, Vec3 weights) {
            heights[cell] = std::max(heights[cell], dot(weights, Vec3(a.z, b.z, c.z)));
        });
    }
    return heights;
}

}  // namespace

std::vector<float> Openness(const Form& form)
{
    const MeshData& mesh = form.fine;
    const Bounds bounds = Bounds::Around(mesh.positions);
    const float width = length(bounds.Size());

    std::vector<float> open(mesh.positions.size(), 0);
    for (int i = 0; i < Directions; ++i) {
        const Vec3 light = Direction(i), across = normalize(cross(light, Up));
        // Dividing by the bounds' diagonal keeps the fine vertices between 0 and 1 in view space,
        // however the form is turned.
        const Mat3 axes = Mat3(across, cross(light, across), light) / width;
        const auto toView = [&](Vec3 p) { return (p - bounds.centre) * axes + 0.5f; };
        const std::vector<float> heights = Heights(form.coarse, toView);
        for (std::size_t vertex = 0; vertex < open.size(); ++vertex) {
            const float facing = dot(mesh.normals[vertex], light);
            if (facing <= 0) continue;
            const Vec3 seen = toView(mesh.positions[vertex] + mesh.normals[vertex] * (Clearance * width));
            const Int2 cell = clamp(Int2(Vec2(seen) * static_cast<float>(Side)), 0, Side - 1);
            // A cosine, counted as 0 when negative, averages 1/4 over the sphere, so the 4 brings
            // an unshaded vertex to about 1.
            if (seen.z >= heights[cell.y * Side + cell.x]) open[vertex] += facing * 4 / Directions;
        }
    }
    return open;
}

}  // namespace Quillmarsh::Forge
