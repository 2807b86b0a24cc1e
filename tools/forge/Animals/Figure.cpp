/*
 * Samples skin given as functions over the unit square into two skinned meshes and packs them,
 * with their painted map, into a model. The colours of a piece are painted first, since the
 * rectangle that Paint returns becomes the patch of its Surface; Add then appends the piece to the
 * near mesh and, if it has far steps, to the far one. ToModel scales copies, so the figure keeps
 * its own units.
 */
#include "Figure.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float Gutter = 4;  ///< Texels around a patch that repeat its edge.

/// From the surface itself, so that a coarse mesh is lit as a fine one and no seam shows.
Vec3 NormalAt(const Surface& surface, Vec2 uv)
{
    constexpr float Step = 0.004f;
    // Both samples of each slope stay inside the square: at uv 0 the middle moves to 0.006 and
    // they fall at 0.002 and 0.010.
    const Vec2 inside = clamp(uv, 1.5f * Step, 1 - 1.5f * Step);
    const auto slope = [&](Vec2 by) { return surface.shape(inside + by).at - surface.shape(inside - by).at; };
    return normalize(cross(normalize(slope({0, Step})), normalize(slope({Step, 0}))));
}

/// Whether the grid's front is its inside.
bool InsideOut(const MeshData& grid, Vec3 facing)
{
    const Vec3 centre = Bounds::Around(grid.positions).centre;
    float outwards = 0;
    for (std::size_t i = 0; i < grid.indices.size(); i += 3) {
        const Vec3 a = grid.positions[grid.indices[i]];
        // Its length is twice the triangle's area, so large triangles outweigh slivers that happen
        // to face the other way.
        const Vec3 area = cross(grid.positions[grid.indices[i + 1]] - a, grid.positions[grid.indices[i + 2]] - a);
        outwards += dot(area, facing == Vec3(0) ? a - centre : facing);
    }
    return outwards < 0;
}

void Tessellate(const Surface& surface, Int2 steps, MeshData& mesh)
{
    MeshData grid;
    // Both edges get points, steps + 1 each way, so the seam of a tube is there twice, with u at 0
    // and at 1.
    for (int u = 0; u <= steps.x; ++u)
        for (int v = 0; v <= steps.y; ++v)
            grid.positions.push_back(surface.shape(grid.uv.emplace_back(Vec2(u, v) / Vec2(steps))).at);
    grid.AddGrid(steps.x + 1, steps.y + 1);
    const bool flipped = InsideOut(grid, surface.facing);
    // Reversing the whole list reverses the winding of each triangle; the normals below are
    // negated to match.
    if (flipped) std::ranges::reverse(grid.indices);

    // This must come before the points are added, while the mesh's size is still the number of the
    // grid's first vertex.
    for (const std::uint32_t index : grid.indices)
        mesh.indices.push_back(index + static_cast<std::uint32_t>(mesh.positions.size()));
    for (const Vec2 uv : grid.uv) {
        const SkinPoint point = surface.shape(uv);
        const float share = point.other == point.bone ? 0 : point.towardsOther;
        mesh.positions.push_back(point.at);
        mesh.normals.push_back(NormalAt(surface, uv) * (flipped ? -1.0f : 1.0f));
        mesh.uv.push_back(surface.patch.Min() + surface.patch.Size() * uv);
        // A joint without weight must be number 0.
        mesh.joints.push_back({static_cast<std::uint8_t>(share < 1 ? point.bone : 0),
                               static_cast<std::uint8_t>(share > 0 ? point.other : 0), 0, 0});
        mesh.weights.emplace_back(1 - share, share, 0, 0);
    }
}

MeshData Finished(MeshData mesh, float scale)
{
    mesh.RecalculateTangents();
    for (Vec3& position : mesh.positions)
        position *= scale;
    return mesh;
}

AnimationClip Scaled(AnimationClip clip, float scale)
{
    for (AnimationClip::Track& track : clip.tracks)
        if (track.property == AnimationClip::Property::Position)
            for (Vec4& value : track.values)
                value *= scale;
    return clip;
}

}  // namespace

Vec3 Tube(const std::vector<Ring>& rings, Vec3 side, Vec2 uv)
{
    const float row = uv.y * static_cast<float>(rings.size() - 1);
    const Vec3 along = normalize(Spline(rings, &Ring::centre, row + 0.1f) - Spline(rings, &Ring::centre, row - 0.1f));
    // The side must not run along the tube, or this product is zero and has no direction.
    const Vec3 across = normalize(cross(along, side));
    const Vec2 round = Spline(rings, &Ring::radii, row) * Vec2(std::cos(Tau * uv.x), std::sin(Tau * uv.x));
    return Spline(rings, &Ring::centre, row) + cross(across, along) * round.x + across * round.y;
}

Rect Figure::Paint(Rect sixteenths, const std::function<Color(Vec2)>& colourAt)
{
    const auto byte = [](float value) { return RoundToEven<std::uint8_t>(value * 255); };
    const Int2 low(sixteenths.Min() * (MapSide / 16.0f));
    const Int2 high(sixteenths.Max() * (MapSide / 16.0f));
    // A patch from 2 to 4 sixteenths covers texels 64 to 127, and its inner part runs from 68 to
    // 124.
    const Rect inner = Rect::Between(Vec2(low) + Gutter, Vec2(high) - Gutter);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Color colour = colourAt(clamp((Vec2(x, y) + 0.5f - inner.Min()) / inner.Size(), 0.0f, 1.0f));
            _colours.At(x, y) = {byte(colour.r), byte(colour.g), byte(colour.b), 255};
            // glTF takes roughness from green and metalness from blue, so nothing here is metal.
            _roughness.At(x, y) = {255, byte(colour.a), 0, 255};
        }
    }
    return Rect::Between(inner.Min() / float{MapSide}, inner.Max() / float{MapSide});
}

void Figure::Add(const Surface& surface)
{
    Tessellate(surface, surface.steps, _near);
    if (surface.farSteps.x > 0) Tessellate(surface, surface.farSteps, _far);
}

Model Figure::ToModel(const std::string& name, float scale) const
{
    Model model;
    model.materials.push_back({.name = name, .baseMap = Jpeg(_colours, 95, true), .roughnessMap = Jpeg(_roughness)});
    // The joints go in first and in order, since joint.parent and the vertices both name a bone by
    // its number.
    for (Bone bone = 0; const Skeleton::Joint& joint : skeleton.joints)
        model.joints.push_back(model.Add({joint.name, joint.parent, skeleton.FromParent(bone++) * scale}));
    model.Add({.name = "near", .parts = {{Finished(_near, scale)}}});
    model.Add({.name = "far", .parts = {{Finished(_far, scale)}}});
    for (const AnimationClip& clip : clips)
        model.clips.push_back(Scaled(clip, scale));
    return model;
}

}  // namespace Quillmarsh::Forge
