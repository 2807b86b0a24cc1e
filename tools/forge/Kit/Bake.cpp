#include "Kit/Painting.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float MetresPerMillimetre = 0.001f;

/// Moves each vertex out by the mean relief around it.
void Emboss(MeshData& mesh, const TexelMap& texels, const Painting& painting)
{
    const std::vector<std::uint32_t> twins = Twins(mesh.positions);
    SmoothNormals(mesh, twins);
    std::vector<Vec2> sums(twins.size(), Vec2(0, 1e-6f));  // of relief and of weight
    for (int texel = 0; texel < texels.Count(); ++texel) {
        if (!texels.Covered(texel)) continue;
        const TexelMap::Hit& hit = texels.At(texel);
        for (int k = 0; k < 3; ++k)
            sums[twins[hit.corners[k]]] += Vec2(painting.coats[texel].relief, 1) * Square(hit.weights[k]);
    }
    const std::vector<Vec3> bare = mesh.positions;
    for (std::size_t i = 0; i < twins.size(); ++i)
        mesh.positions[i] = bare[twins[i]] + mesh.normals[i] * (sums[twins[i]].x / sums[twins[i]].y);
}

/// The painted normal as the mesh's own tangent frame sees it, with each component in 0 .. 1.
Vec3 MappedNormal(const MeshData& mesh, const TexelMap::Hit& hit, Vec3 painted)
{
    constexpr float LeastOutwards = 0.2f;
    const Vec3 normal = Normalized(hit.Blend(mesh.normals));
    const Vec4 blended = hit.Blend(mesh.tangents);
    const Vec3 tangent = Normalized(Vec3(blended) - normal * dot(normal, Vec3(blended)));
    const Vec3 bitangent = cross(normal, tangent) * std::copysign(1.0f, blended.w);
    const Vec3 local(dot(painted, tangent), dot(painted, bitangent), std::max(dot(painted, normal), LeastOutwards));
    return normalize(local) * 0.5f + 0.5f;
}

Image MapOf(int side, auto&& valueOf)
{
    Image image(side, side);
    for (int texel = 0; texel < side * side; ++texel) {
        const glm::vec<4, std::uint8_t> bytes(clamp(Vec4(valueOf(texel)), 0.0f, 1.0f) * 255.0f + 0.5f);
        image.pixels[texel] = {bytes.x, bytes.y, bytes.z, bytes.w};
    }
    return image;
}

/// Grey roughness, with the skin's opacity to light in alpha. A skin that lets no light in anywhere, as every piece's
/// but milky stone's, needs no alpha, and keeps to a small JPEG.
Picture RoughnessMap(const Painting& halved, int side)
{
    const Image map = MapOf(side, [&](int texel) {
        const Coat& coat = halved.coats[texel];
        return Vec4(Vec3(coat.roughness), 1 - coat.translucency);
    });
    const bool lightGoesIn = std::ranges::any_of(halved.coats, [](const Coat& coat) { return coat.translucency > 0; });
    return lightGoesIn ? Png(map, PngChannels::Rgba) : Jpeg(map, 85);
}

Model Dressed(MeshData mesh, const TexelMap& texels, const Painting& painting, const std::string& name)
{
    Emboss(mesh, texels, painting);
    mesh.RecalculateTangents();
    mesh.uv2.clear();

    const Image colors = MapOf(texels.Side(), [&](int texel) { return Vec4(painting.coats[texel].color, 1); });
    // Roughness has no detail that would be missed at half the size, and every map costs time to load.
    const Picture roughness = RoughnessMap(Reduced(painting, texels.Side(), 2), texels.Side() / 2);
    const Image normals = MapOf(texels.Side(), [&](int texel) {
        const int covered = texels.Nearest(texel);
        return Vec4(MappedNormal(mesh, texels.At(covered), painting.normals[covered]), 1);
    });

    Model model;
    model.materials.push_back({.name = name,
                               .doubleSided = true,
                               .baseMap = Jpeg(colors, 90, true),
                               .roughnessMap = roughness,
                               .normalMap = Jpeg(normals, 90, true)});
    model.Add({.name = name, .parts = {{std::move(mesh)}}});
    return model;
}

void Place(MeshData& mesh, Vec3 centre, Quat pose)
{
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.positions[i] = pose * (mesh.positions[i] - centre) * MetresPerMillimetre;
        mesh.normals[i] = pose * mesh.normals[i];
        mesh.tangents[i] = Vec4(pose * Vec3(mesh.tangents[i]), mesh.tangents[i].w);
    }
}

}  // namespace

BakedPiece Bake(Piece piece, const std::string& name, int mapSide)
{
    Form& form = piece.form;
    SmoothNormals(form.fine, Twins(form.fine.positions));
    const TexelMap fine(form.fine, mapSide), coarse(form.coarse, mapSide / Refinement);
    const Painting painting = Paint(piece, fine);

    BakedPiece baked{Dressed(form.coarse, coarse, Reduced(painting, mapSide, Refinement), name),
                     Dressed(form.fine, fine, painting, name)};
    const Vec3 centre = Bounds::Around(form.fine.positions).centre;
    for (Model* model : {&baked.coarse, &baked.fine})
        Place(model->nodes[0].parts[0].mesh, centre, piece.pose);
    return baked;
}

}  // namespace Quillmarsh::Forge
