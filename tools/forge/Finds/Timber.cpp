/*
 * Paints weathered wood in layers, from a point in space and the same point in the grain, whose z
 * runs along the fibres. `Paint` first bends the grain round the knots, then draws rings, fibres
 * and cracks from the bent grain, and lays knots and wormholes over them. The `shift` moves the
 * noise, so that copies differ.
 */
#include "Timber.h"

namespace Quillmarsh::Forge {
namespace {

/// Noise drawn out along the fibres: `width` across and `length` along, in millimetres.
float Streaks(Vec3 grain, float width, float length)
{
    return Noise(grain / Vec3(width, width, length));
}

/// Parts the fibres round the knots, and gives the distance from the nearest in its own radii.
float FlowRoundKnots(const std::vector<Timber::Knot>& knots, Vec3& grain)
{
    // Stands for no knot at all: what `Paint` draws for a knot has faded out by about 3 radii.
    float nearest = 9;
    for (const Timber::Knot& knot : knots) {
        const Vec3 offset = grain - knot.centre;
        const float radii = length(offset * Vec3(1, 0.6f, 0.62f)) / knot.radius;
        // Sampling nearer the knot's centre pushes the drawn fibres outwards round it. At 2 radii
        // the shift is 1 / (1 + 0.5 * 4), a third of the offset, and by 6 it is gone. Later knots
        // see the grain already moved.
        grain -= offset * Vec3(1, 1, 0) / (1 + 0.5f * Square(radii)) * Ramp(6, 3, radii);
        nearest = std::min(nearest, radii);
    }
    return nearest;
}

/// A crack that opens and closes again along the grain: 1 at its bottom.
float Crack(Vec3 grain, float spacing, float width)
{
    const float open = width * Ramp(-0.15f, 0.45f, Streaks(grain + 40.0f, spacing, spacing * 6));
    // The crack follows the line where the long streaks cross 0. The last factor makes narrow
    // stretches shallower, and the test avoids dividing by 0 where it is closed.
    return open > 0 ? Clamp01(1 - std::abs(Streaks(grain, spacing, spacing * 26)) / open) * open / width : 0;
}

}  // namespace

Timber Timber::Weathered(Copy copy)
{
    return {.shift = copy.Shift(),
            .silver = Rgb(copy.Pick(0xC2BDB2, 0xB6B0A6, 0xCEC5B4)),
            .tan = Rgb(copy.Pick(0x9C8C76, 0x887C6E, 0xA49078))};
}

Coat Timber::Paint(Vec3 position, Vec3 grain, float endGrain) const
{
    // Needs the grain before `shift` is added, since the knots' centres are compared with it
    // directly.
    const float knot = FlowRoundKnots(knots, grain) + 0.12f * Noise(position / 1.5f);
    grain += Vec3(0.9f * Streaks(grain + shift, 14, 24) + 0.13f * Streaks(grain, 2.5f, 4)) * Vec3(1, 0.7f, 0);
    const float radius = length(Vec2(grain));
    const float year = Saw(radius / 1.7f + 1.2f * Noise(radius / 5, grain.z / 70, shift.x), 0.3f);
    const Vec3 g = grain + shift;
    const float broad = Streaks(g, 5, 55), strands = Streaks(g, 1.3f, 30), fibres = Streaks(g, 0.42f, 9);
    const float fuzz = Streaks(g, 0.3f, 1.2f);

    Coat coat{silver, 0.78f - 0.15f * strands,
              0.7f * broad + 0.5f * std::abs(strands) + 0.1f * fibres + 0.025f * fuzz + rings * year};
    coat.Tint(tan, Ramp(-0.35f, 0.75f, Fractal(g / Vec3(16, 16, 45), 3) - 0.5f * broad) + 0.3f * endGrain);
    coat.color *= 0.97f + 0.12f * strands + 0.17f * fibres + 0.08f * fuzz - 0.14f * Bump(strands, 0.1f) +
                  std::min(rings, 0.4f) * (0.5f * year - 0.3f);
    coat.Tint(Rgb(0x55524C), 0.45f * Ramp(0.25f, 0.7f, Fractal(g / Vec3(5, 5, 12) + 5.0f, 3, 0.75f)));

    const float split = Crack(g, 9, 0.09f + 0.07f * endGrain), check = Crack(g + 13.0f, 2.6f, 0.13f);
    coat.Cover(Rgb(0x2E2720), 0.95f, std::max(0.92f * Ramp(0.05f, 0.55f, split), 0.65f * Ramp(0.1f, 0.7f, check)));
    coat.relief -= splits * (1.5f * Smoothstep(split) + 0.35f * check);

    const float heart = Ramp(1.05f, 0.85f, knot), knotRings = Wave(knot * 4.5f);
    coat.Tint(tan * 0.75f, 0.55f * Ramp(2.4f, 0.9f, knot));
    coat.Cover(tan * (0.5f + 0.2f * knotRings + 0.2f * fuzz), 0.6f, heart);
    coat.color *= 1 - 0.55f * Bump(knot - 1, 0.13f) - 0.5f * Ramp(0.22f, 0.05f, knot);
    // The blend replaces the relief of fibres and cracks inside the knot, so they stop at its rim.
    coat.relief = Lerp(coat.relief, 0.2f + 0.12f * knotRings, heart) + 0.9f * Ramp(2.8f, 0.6f, knot) -
                  0.4f * Bump(knot - 1, 0.15f);

    // Read from `position`, not the grain, so holes are neither stretched along the fibres nor
    // bent by knots. Cut any earlier, they would be filled in by the knot's blend.
    const float hole = Ramp(0.1f, 0.35f, Spots((position + shift) / 4.5f, worms) * Ramp(0, 0.3f, Noise(g / 30.0f)));
    coat.Cover(Rgb(0x241E18), 1, 0.9f * hole);
    coat.relief -= 0.9f * hole;
    return coat;
}

}  // namespace Quillmarsh::Forge
