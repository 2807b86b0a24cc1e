// Sea glass: a shard of a bottle's wall, lip or heel, with its edges worn round and its skin frosted by the sand.

#include "Kinds.h"
#include "Kit/Solid.h"
#include "Tumbled.h"

namespace Quillmarsh::Forge {
namespace {

enum class Origin { Wall, Lip, Heel };

/// The piece of bottle that a shard was, lying hollow side down with its axis along z.
struct Bottle {
    Origin origin = Origin::Wall;
    float radius = 32;
    float thickness = 4.5f;

    float Distance(Vec3 p) const
    {
        const float out = length(Vec2(p.x, p.y + radius - 2)) - radius;
        return std::abs(out - Moulding(p) / 2) - (thickness + Moulding(p)) / 2;
    }

    /// What stands proud of the wall: the beads of a neck, or the knurled ring that a bottle stands on.
    float Moulding(Vec3 p) const
    {
        if (origin == Origin::Lip) return 1.7f * Bump(p.z - 5, 4.5f) + 1.0f * Bump(p.z + 3 + 0.08f * p.x, 2.4f);
        if (origin == Origin::Wall) return 0.04f * p.z;
        const Vec2 fromCentre = Flat(p) - Vec2(4, -24);
        return Bump(length(fromCentre) - 27, 5) * (0.9f + 0.35f * Wave(YawOf(fromCentre) / 5.5f));
    }
};

Coat Frost(Vec3 p, Vec3 color, float edge)
{
    const float grit = Fractal(p * 3.6f, 2, 0.8f), cloud = Fractal(p / 6.0f, 3);
    const float scar = Bump(Spots(p / 1.7f, 0.9f) - 0.25f, 0.16f) * Ramp(-0.05f, 0.3f, Noise(p * 1.2f));
    const float pit = Ramp(0, 0.6f, Spots(p / 0.7f, 0.4f));
    Coat coat{color, 0.52f + 0.14f * grit, 0.013f * grit - 0.025f * scar - 0.025f * pit + 0.07f * cloud};
    const float bloom = 0.1f + 0.08f * cloud + 0.1f * edge + 0.11f * grit + 0.22f * scar + 0.16f * pit;
    coat.Cover(Lerp(color, Vec3(1), 0.75f), 0.85f, bloom);
    return coat;
}

}  // namespace

Piece SeaGlass(Copy copy, Vec3 color)
{
    SeededRandom random(copy.seed);
    const Bottle bottle = copy.Pick<Bottle>({Origin::Wall, 30, 4.6f}, {Origin::Lip, 19, 4}, {Origin::Heel, 60, 5});
    const Vec2 radii = copy.Pick<Vec2>({13, 17}, {12, 13}, {17, 11}) * random.Range(0.9f, 1.15f);
    const int sides = copy.number == 0 ? random.RangeInt(3, 5) : random.RangeInt(4, 6);
    const Tumbled outline =
        Tumbled::Outline(radii * (sides == 3 ? 0.8f : 1.0f), sides, random.Range(1.5f, 2.4f), random);
    const Vec3 shift = copy.Shift();

    // Glass breaks square to its own wall, so the outline is laid round the bottle.
    const auto edgeOf = [=](Vec3 p) {
        const Vec3 unrolled(std::atan2(p.x, p.y + bottle.radius - 2) * bottle.radius, 0, p.z);
        return outline.Distance(unrolled) + 1.1f * Noise(p / 13.0f + shift) + 0.2f * Noise(p / 3.5f + shift);
    };
    const auto distance = [&](Vec3 p) { return Common(edgeOf(p), bottle.Distance(p), 2.9f); };
    const Vec3 batch = color * copy.Pick(Vec3(1), Vec3(1.08f, 1.03f, 0.92f), Vec3(0.86f, 0.92f, 0.94f));
    const auto paint = [=](const Spot& spot) { return Frost(spot.position + shift, batch, Ramp(-3, 0, spot.grain.x)); };
    const auto grain = [&](Vec3 p) { return Vec4(edgeOf(p)); };
    return {FormOfSolid({{36, 20, 40}, 0.5f, distance, grain}, CoarseTriangles / 2), paint};
}

}  // namespace Quillmarsh::Forge
