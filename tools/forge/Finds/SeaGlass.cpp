// Sea glass: a shard of a bottle's wall, lip or heel, with its edges worn round and its skin frosted by the sand.

#include "Kinds.h"
#include "Kit/Solid.h"
#include "Tumbled.h"

namespace Quillmarsh::Forge {
namespace {

enum class Origin { Wall, Shoulder, Lip, Heel };

/// The piece of bottle that a shard was, lying hollow side down with its axis along z.
struct Bottle {
    Origin origin = Origin::Wall;
    float radius = 32;
    float thickness = 4.5f;
    float style = 0;  ///< From 0 to 1: no two moulds are alike.

    float Distance(Vec3 p) const
    {
        const float narrowing = origin == Origin::Shoulder ? 0.016f * Square(p.z) : 0;
        const float out = length(Vec2(p.x, p.y + radius - 2 + narrowing)) - radius, moulding = Moulding(p);
        return std::abs(out - moulding / 2) - (thickness + moulding) / 2;
    }

    /// What stands proud of the wall: the beads of a neck, worn low and broad, or the knurled ring that a bottle stands
    /// on.
    float Moulding(Vec3 p) const
    {
        if (origin == Origin::Lip)
            return 1.1f * Bump(p.z - 7, 6 + 3 * style) + 0.6f * (1 - style) * Bump(p.z + 1 + 0.08f * p.x, 4);
        if (origin != Origin::Heel) return 0.04f * p.z;
        const Vec2 fromCentre = Flat(p) - Vec2(24 * style - 12, -22);
        return Bump(length(fromCentre) - 27, 4) * (0.8f + 0.25f * Wave(YawOf(fromCentre) / (3.6f + 2 * style)));
    }
};

/// The first copy is always of a plain wall, as most shards are.
Bottle BottleOf(Copy copy, SeededRandom& random)
{
    const float style = random.Value();
    if (copy.number == 0) return {Origin::Wall, random.Range(24, 36), random.Range(4, 5.2f)};
    if (copy.number == 1) return {Origin::Shoulder, random.Range(22, 40), random.Range(4.5f, 7)};
    return random.Value() < 0.5f ? Bottle{Origin::Lip, 19, 4, style} : Bottle{Origin::Heel, 60, 5, style};
}

/// `inset` is the distance from the shard's edge.
Coat Frost(Vec3 p, Vec3 color, float inset)
{
    const float grit = Fractal(p * 4.2f, 2, 0.9f), cloud = Fractal(p / 7.0f, 3), edge = Ramp(1.6f, 0, inset);
    const float scar = Bump(Spots(p / 1.5f, 0.8f) - 0.25f, 0.13f) * Ramp(0.05f, 0.35f, Noise(p * 1.6f));
    const float pit = Ramp(0, 0.6f, Spots(p / 0.55f, 0.45f));
    Coat coat{color, 0.48f + 0.14f * grit, 0.012f * grit - 0.02f * scar - 0.02f * pit + 0.07f * cloud};

    // Seen through the face, the edge beyond it is a dark line with a glow on its inner side.
    const float blurred = inset + 0.9f * cloud + 0.2f * grit;
    coat.color *= 1 - (0.15f + 0.2f * Noise(p / 12.0f)) * Bump(blurred - 1.9f, 1.7f) + 0.06f * Bump(blurred - 4.2f, 2) -
                  0.12f * Ramp(4, 11, blurred);
    const float bubble = Spots(p / Vec3(3.2f, 9, 5), 0.22f);
    coat.color *= 1 + 0.14f * Ramp(0.6f, 0.9f, bubble) - 0.1f * Bump(bubble - 0.55f, 0.15f);

    const float bloom = 0.06f + 0.07f * cloud + 0.13f * edge + (0.1f + 0.08f * edge) * grit + 0.2f * scar + 0.18f * pit;
    coat.Cover(Lerp(color, Vec3(1), 0.8f), 0.85f, bloom);
    // The worn rim is the roughest of all, so that water runs off it first and leaves it frosted.
    coat.roughness = Lerp(coat.roughness, 0.9f, Ramp(2, 0.4f, blurred - 0.4f * grit));
    return coat;
}

/// A younger break, not yet frosted over: clear, and rippled like a shell. `out` is 0 where it was struck and 1 at its
/// end.
void Chip(Coat& coat, Vec3 color, float out)
{
    const float fresh = Ramp(1, 0.9f, out), ripples = Wave(out * (2 + 3 * out));
    coat.Cover(color * (0.84f + 0.1f * ripples), 0.2f, 0.62f * fresh);
    coat.Tint(Lerp(color, Vec3(1), 0.6f), 0.22f * Bump(out - 1, 0.06f));
    coat.relief = Lerp(coat.relief, 0.04f * ripples, 0.8f * fresh) - 0.8f * Clamp01(1 - Square(out));
}

}  // namespace

Piece SeaGlass(Copy copy, Vec3 color)
{
    SeededRandom random(copy.seed);
    const Bottle bottle = BottleOf(copy, random);
    const Vec2 radii = copy.Pick<Vec2>({13, 17}, {12, 14}, {14, 12}) * random.Range(0.9f, 1.15f);
    const int sides = copy.number == 0 ? 3 : random.RangeInt(4, 6);
    Tumbled outline = Tumbled::Outline(radii * (sides == 3 ? 0.75f : 1.0f), sides, random.Range(1.3f, 2.2f), random);
    const Tumbled blunted = Tumbled::Outline(radii * 1.6f, 7, outline.wear, random);
    outline.faces.insert(outline.faces.end(), blunted.faces.begin(), blunted.faces.end());
    const Vec3 shift = copy.Shift();

    // Glass breaks square to its own wall, so the outline is laid round the bottle.
    const auto edgeOf = [=](Vec3 p) {
        const Vec3 unrolled(std::atan2(p.x, p.y + bottle.radius - 2) * bottle.radius, 0, p.z);
        return outline.Distance(unrolled) + 1.1f * Noise(p / 13.0f + shift) + 0.2f * Noise(p / 3.5f + shift);
    };
    const auto distance = [&](Vec3 p) { return Common(edgeOf(p), bottle.Distance(p), 2.3f); };
    const Vec3 batch = color * copy.Pick(Vec3(1), Vec3(1.06f, 1.04f, 0.98f), Vec3(0.86f, 0.92f, 0.94f));
    Vec3 struck(0);
    for (const Vec3 step = Euler(0, random.Range(0, 360), 0) * Forward * 0.2f; edgeOf(struck) < 0;)
        struck += step;
    const auto paint = [=, chip = random.Range(4, 7), side = copy.Pick(1.0f, -1.0f, 1.0f)](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        Coat coat = Frost(p, batch, -spot.grain.x);
        Chip(coat, batch,
             length(Flat(spot.position - struck)) / chip + Ramp(0.35f, -0.35f, side * spot.normal.y) +
                 0.12f * Noise(p / 2.5f));
        return coat;
    };
    const auto grain = [&](Vec3 p) { return Vec4(edgeOf(p)); };
    return {FormOfSolid({{36, 20, 40}, 0.5f, distance, grain}, CoarseTriangles * 3 / 4), paint};
}

}  // namespace Quillmarsh::Forge
