/*
 * Makes the meshes of three small creatures, and textures for two of them, from formulas. Each
 * mesh starts as the same sphere grid, which a lambda bends into a body and gives its texture
 * coordinates. The textures are painted pixel by pixel in those coordinates, so a mesh and its
 * texture must change together: the hinge tint, the rear bands and the light spine sit where the
 * mesh puts them.
 */
#include "Beach/Critters/Small/SmallBodies.h"

#include "Beach/Critters/Shore/Props.h"
#include "Beach/Model/BeachFunction.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::Beach {
namespace {

struct Vertex {
    Vec3 position;
    Vec2 uv;
};

/// A unit sphere with its poles on the x axis, each point put where shape(point, where on the grid) says.
MeshData Ellipsoid(int segments, int rings, auto&& shape)
{
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment <= segments; ++segment) {
            const Vec2 grid = Vec2(segment, ring) / Vec2(segments, rings);
            const float girth = std::sin(Pi * grid.y);
            const Vec3 point{std::cos(Pi * grid.y), girth * std::cos(Tau * grid.x), girth * std::sin(Tau * grid.x)};
            const Vertex vertex = shape(point, grid);
            mesh.positions.push_back(vertex.position);
            mesh.uv.push_back(vertex.uv);
            if (ring == rings || segment == segments) continue;
            // With 8 segments a row holds 9 points, the last on the seam, so point 11 has point 20
            // next to it in the following ring.
            const int corner = ring * (segments + 1) + segment;
            mesh.AddTriangle(corner, corner + segments + 1, corner + 1);
            mesh.AddTriangle(corner + 1, corner + segments + 1, corner + segments + 2);
        }
    }
    return mesh;
}

TexturePtr Paint(std::string name, int side, TextureWrap wrap, auto&& colourAt)
{
    const Image image = Painted(Int2(side), [&](int x, int y) { return Vec4(colourAt(x, y).Rgb(), 1); });
    return Texture::FromImage(image, {.name = std::move(name),
                                      .format = TextureFormat::Srgba8,
                                      .mipLevels = TextureDesc::FullMipChain,
                                      .wrap = wrap});
}

/// A sine from 0 to 1.
float Wave(float radians)
{
    return 0.5f + 0.5f * std::sin(radians);
}

}  // namespace

MeshPtr HopperMesh()
{
    const auto shape = [](Vec3 p, Vec2 grid) {
        const float arch = 0.5f * (0.25f - Square(0.5f * p.x));
        // The axes trade places in a cycle, which lays the poles along z and keeps the winding;
        // swapping only two would turn the mesh inside out.
        return Vertex{{0.17f * p.y, arch + 0.22f * p.z, 0.5f * p.x}, grid};
    };
    return SmoothMesh("Beach hopper", Ellipsoid(8, 6, shape));
}

MeshPtr CoquinaMesh()
{
    constexpr Vec2 Hinge{0.12f, 0.33f};
    const auto shape = [&](Vec3 p, Vec2 /*grid*/) {
        const Vec2 outline{Lerp(0.5f * p.x, Hinge.x, 0.35f * p.y), 0.31f * p.y};
        const Vec2 fromHinge = outline - Hinge;
        // The hinge at 0.33 lies just above the outline, which stops at 0.31. The angle therefore
        // stays below 0 and u between 0 and 1, with no seam across the shell.
        const Vec2 uv{std::atan2(fromHinge.y, fromHinge.x) / Pi + 1, length(fromHinge) / 0.75f};
        return Vertex{{outline, 0.2f * p.z * (1 - 0.35f * std::abs(p.y))}, min(uv, 1.0f)};
    };
    return SmoothMesh("Coquina", Ellipsoid(20, 12, shape));
}

MeshPtr SandCrabMesh()
{
    const auto shape = [](Vec3 p, Vec2 /*grid*/) {
        const float taper = Lerp(1, 0.82f, p.x);
        const Vec3 at{0.5f * p.x, 0.25f * p.y * (p.y < 0 ? 0.45f : 1) * taper, 0.35f * p.z * taper};
        // The seam, where u jumps between 1 and 0, runs along the underside, and 0.5 falls on the
        // middle of the back.
        return Vertex{at, {std::atan2(at.z, at.y) / Tau + 0.5f, at.x + 0.5f}};
    };
    return SmoothMesh("Sand crab", Ellipsoid(20, 12, shape));
}

TexturePtr CoquinaTexture(Color base, int seed)
{
    constexpr Color RayColour{0.35f, 0.22f, 0.30f};
    constexpr Color HingeColour{0.45f, 0.30f, 0.38f};
    const auto rays = static_cast<float>(5 + BeachFunction::Pcg(seed + 9) % 5);
    return Paint("Coquina", 64, TextureWrap::Clamp, [&](int x, int y) {
        const Vec2 uv = Vec2(x, y) / 63.0f;
        // Cubing narrows the dark rays: half way up the wave, 0.5 shrinks to 0.125.
        const float ray = 0.75f * std::pow(Wave(Tau * uv.x * rays + seed), 3.0f);
        const float rings = 0.88f + 0.16f * Wave(38 * uv.y + 2 * BeachFunction::Noise1(9 * uv.y, seed));
        return Lerp(Lerp(base, RayColour, 0.45f * ray) * rings, HingeColour, 0.5f * Clamp01(1 - 5 * uv.y));
    });
}

TexturePtr CrabTexture(Color base, int seed)
{
    return Paint("Sand crab", 32, TextureWrap::Repeat, [&](int x, int y) {
        const float v = y / 31.0f;
        const float segments = v < 0.45f ? Lerp(0.85f, 1, 0.5f + 0.5f * std::cos(60 * v)) : 1;
        // Brightest at x = 16, where u is 0.5 and the mesh has the middle of its back; a quarter
        // of the way round it is down to 0.95.
        const float spine = Lerp(0.95f, 1.08f, 1 - 4 * std::abs(x / 32.0f - 0.5f));
        const float speck = Lerp(0.92f, 1.05f, BeachFunction::Unit(BeachFunction::Hash2(x, y, seed + 31)));
        return base * (segments * spine * speck);
    });
}

}  // namespace Quillmarsh::Beach
