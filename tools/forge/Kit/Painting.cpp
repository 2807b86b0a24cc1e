#include "Kit/Painting.h"

#include "Kit/Openness.h"
#include "Kit/Shaping.h"

namespace Quillmarsh::Forge {
namespace {

/// Pale colours are chosen as they look in sunlight; what even a white shell reflects is less than that.
Vec3 Reflectance(Vec3 color)
{
    const Vec3 seen = clamp(color, 0.0f, 1.0f);
    return seen * (1 - 0.1f * std::max({seen.x, seen.y, seen.z}));
}

/// The models have no occlusion map, so hollows are darkened in the colour. What light they get has bounced off the
/// piece itself, which deepens its hue.
Vec3 Shaded(Vec3 color, float openness)
{
    const float shade = Ramp(0.85f, -0.25f, openness);
    return color * Lerp(Vec3(1), color * 0.3f, shade * 0.9f);
}

/// Mikkelsen, "Bump mapping unparametrized surfaces on the GPU", with texels for pixels.
Vec3 ReliefNormal(const MeshData& mesh, const TexelMap& texels, const std::vector<Vec4>& points, int texel)
{
    const Vec3 normal = Normalized(texels.At(texel).Blend(mesh.normals));
    const Vec4 dx = points[texels.Beside(texel, 1, 0)] - points[texels.Beside(texel, -1, 0)];
    const Vec4 dy = points[texels.Beside(texel, 0, 1)] - points[texels.Beside(texel, 0, -1)];
    const Vec3 acrossX = cross(Vec3(dy), normal), acrossY = cross(normal, Vec3(dx));
    const float area = dot(Vec3(dx), acrossX);
    return std::abs(area) < 1e-9f ? normal : Normalized(normal - (acrossX * dx.w + acrossY * dy.w) / area);
}

}  // namespace

Painting Paint(const Piece& piece, const TexelMap& texels)
{
    const MeshData& mesh = piece.form.fine;
    const std::vector<float> openness = Openness(piece.form);
    Painting painting{std::vector<Coat>(texels.Count()), std::vector<Vec3>(texels.Count())};
    std::vector<Vec4> points(texels.Count());  // position and relief

    for (int texel = 0; texel < texels.Count(); ++texel) {
        if (!texels.Covered(texel)) continue;
        const TexelMap::Hit& hit = texels.At(texel);
        const Spot spot{hit.Blend(mesh.positions), Normalized(hit.Blend(mesh.normals)), hit.Blend(mesh.uv2),
                        hit.Blend(openness)};
        Coat& coat = painting.coats[texel] = piece.paint(spot);
        coat.color = Shaded(Reflectance(coat.color), spot.openness);
        points[texel] = Vec4(spot.position, coat.relief);
    }
    for (int texel = 0; texel < texels.Count(); ++texel)
        if (texels.Covered(texel)) painting.normals[texel] = ReliefNormal(mesh, texels, points, texel);
    for (int texel = 0; texel < texels.Count(); ++texel) {
        painting.coats[texel] = painting.coats[texels.Nearest(texel)];
        painting.normals[texel] = painting.normals[texels.Nearest(texel)];
    }
    return painting;
}

Painting Reduced(const Painting& painting, int side, int factor)
{
    const int smallSide = side / factor;
    const float share = 1.0f / (factor * factor);
    Painting small{std::vector(smallSide * smallSide, Coat{Vec3(0), 0, 0}),
                   std::vector(smallSide * smallSide, Vec3(0))};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int from = y * side + x, to = y / factor * smallSide + x / factor;
            small.coats[to].color += painting.coats[from].color * share;
            small.coats[to].roughness += painting.coats[from].roughness * share;
            small.coats[to].relief += painting.coats[from].relief * share;
            small.coats[to].translucency += painting.coats[from].translucency * share;
            small.normals[to] += painting.normals[from] * share;
        }
    return small;
}

}  // namespace Quillmarsh::Forge
