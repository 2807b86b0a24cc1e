// Pebbles: a tumbled lump each, painted with the rock that it is cut from.

#include "Kinds.h"
#include "Kit/Solid.h"
#include "Tumbled.h"

namespace Quillmarsh::Forge {
namespace {

Form Pebble(Copy copy, Vec3 radii, int faces, float wear)
{
    SeededRandom random(copy.seed);
    const Tumbled lump = Tumbled::Lump(radii, faces, wear, random);
    const Vec3 shift = copy.Shift();
    // Each has lost a flake, the later copies a larger one.
    constexpr float FlakeRadius = 22;
    const Vec3 struck = normalize(random.OnUnitSphere() * Vec3(1, 0.5f, 1) + Up * 0.35f);
    Vec3 flake(0);
    while (lump.Distance(flake) < 0)
        flake += struck * 0.1f;
    flake += normalize(struck / (radii * radii)) * (FlakeRadius - copy.Pick(0.7f, 1.2f, 1.8f));

    const auto distance = [&](Vec3 p) {
        const float whole = lump.Distance(p) + 0.7f * Fractal(p / 17.0f + shift, 2, 0.3f);
        return Common(whole, FlakeRadius - length(p - flake) + 0.5f * Noise(p / 4.0f), 1.4f);
    };
    return FormOfSolid({radii * 1.8f, 0.9f, distance}, CoarseTriangles);
}

/// The little crescents that one stone leaves on another, from 0 to 1.
float Bruises(Vec3 p)
{
    const float ring = Bump(Spots(p / 4.0f, 0.7f) - 0.25f, 0.1f);
    return ring > 0 ? ring * Ramp(0, 0.3f, Noise(p * 0.55f)) : 0;
}

/// A thin, wandering sheet through the stone, from 0 to 1.
float Vein(Vec3 p, Vec3 normal, float width, Vec3 shift)
{
    const float side = dot(p, normalize(normal)) + 1.3f * Fractal(p / 11.0f + shift, 4);
    return Ramp(1, 0.6f, std::abs(side) / (width * (1 + Noise(p / 8.0f - shift))));
}

/// Millimetres from a thin sheet like that of `Vein`, which swells and narrows as it goes.
float VeinDistance(Vec3 p, Vec3 normal, Vec3 shift)
{
    const float side = dot(p, normalize(normal)) + 1.3f * Fractal(p / 11.0f + shift, 4);
    return std::abs(side) / (1 + Noise(p / 8.0f - shift));
}

/// The crescents that a hard stone shows where another struck it, in trains and all bowed away from `struck`, from 0
/// to 1.
float ChatterMarks(Vec3 p, Vec3 struck)
{
    constexpr float Spacing = 2.6f;  // millimetres
    const Cell cell = Cells(p / Spacing);
    const float train = Ramp(0.15f, 0.45f, Noise(p / 7.0f));
    if (cell.id > 0.45f * train) return 0;
    const float radius = 0.22f + 0.25f * cell.id;  // of a cell
    const float arc = Bump(cell.distance - radius, 0.04f) * Ramp(0.2f, 0.7f, dot(normalize(cell.offset), struck));
    return arc * Ramp(0.3f, 0.6f, 1 - Fract(cell.id * 13));
}

}  // namespace

/// Interlocking crystals of feldspar and grey quartz, peppered with black mica.
Piece Granite(Copy copy)
{
    const Vec3 feldspar = Rgb(copy.Pick(0xBE9C8A, 0xC6C2BA, 0xAC8270));
    const Vec3 pale = Rgb(copy.Pick(0xDDD0C0, 0xB4B2AC, 0xCFB5A0));
    const float crystal = copy.Pick(1.7f, 1.3f, 2.2f);
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position / crystal + shift, ragged = p + Swirl(p * 2.6f) * 0.22f;
        const Cell grain = Cells(ragged);
        const float sugar = Noise(spot.position * 3.5f), own = Fract(grain.id * 37);

        Coat coat{grain.id < 0.45f ? feldspar : pale, 0.62f, 0.02f * sugar + 0.02f * own};
        if (grain.id > 0.7f) coat.Cover(Rgb(0x74716E), 0.42f, 0.4f + 0.6f * Ramp(0, 0.3f, grain.border));
        coat.Tint(pale, 0.35f * Bump(grain.border, 0.15f) + 0.5f * Ramp(0.1f, 0.6f, Noise(p * Vec3(2, 5, 3))));
        coat.color *= 0.86f + 0.2f * own + 0.11f * sugar;

        const float mica = Ramp(0.28f, 0.55f, Fractal(ragged * Vec3(0.7f, 1, 0.8f) + 9.0f, 3, 0.8f));
        coat.Cover(Rgb(0x262524), 0.35f, mica * 0.92f);
        coat.Tint(Rgb(0x9A7C56), 0.25f * Ramp(0.1f, 0.6f, Noise(p / 7.0f)));
        coat.color *= 0.96f + 0.12f * Noise(p / 3.5f + 4.0f);
        coat.relief -= 0.05f * mica;
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({28, 16, 22}, {25, 17, 20}, {32, 15, 21}), 16, 4.2f), paint};
}

/// Fine and dark, pitted with the lava's gas bubbles. The second copy has a white vein.
Piece Basalt(Copy copy)
{
    const float bubbles = copy.Pick(0.55f, 0.2f, 0.9f);
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position + shift, flowed = (p + Swirl(p * 0.7f) * 0.5f) * Vec3(0.75f, 1, 1);
        const float sugar = Fractal(p * 2.2f, 2, 0.8f), cloud = Fractal(p / 9.0f, 3);
        Coat coat{Rgb(copy.Pick(0x424241, 0x363738, 0x484441)) * (1 + 0.2f * sugar + 0.14f * cloud),
                  0.74f + 0.15f * sugar, 0.025f * sugar};
        coat.Tint(Rgb(0x8F9184), 0.7f * Ramp(0.2f, 0.6f, Spots(p * Vec3(1.1f, 2, 1.7f), 0.12f)));
        coat.Tint(Rgb(0x6C6C6A), 0.35f * Bruises(p));

        const float large = Spots(flowed / 3.2f, bubbles) - 0.3f * Ramp(0.2f, -0.4f, cloud);
        const float small = Spots(flowed / 1.2f, bubbles);
        const float pit = std::max(Ramp(0, 0.3f, large), Ramp(0.05f, 0.4f, small));
        coat.Cover(Lerp(Rgb(0x121212), Rgb(0x40362C), Ramp(0.25f, 0.6f, Noise(p / 3.0f))), 0.95f, pit * 0.85f);
        coat.relief -= 0.4f * Ramp(0, 0.6f, large) + 0.2f * Ramp(0, 0.6f, small);
        if (copy.number == 1)
            coat.Cover(Rgb(0xD8D5CB) * (0.95f + 0.2f * sugar), 0.5f,
                       Vein(spot.position - Right * 5.0f, {1, 0.4f, 0.45f}, 0.9f, shift));
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({26, 14, 20}, {30, 12, 19}, {23, 16, 21}), 18, 4.2f), paint};
}

/// Milky white with clearer, greyer depths, veined with the white of cracks that healed, tumbled to a greasy gloss
/// and nicked with the chatter marks of other stones. The second copy is stained with rust along its veins, the third
/// faintly pink.
Piece Quartz(Copy copy)
{
    // Clear quartz shows the dark of its own depth, so the clearer it is the greyer it looks.
    const Vec3 milk = Rgb(copy.Pick(0xE4E4E0, 0xDCDCD8, 0xE6E3DF));
    const Vec3 clear = Rgb(copy.Pick(0xA8ACAE, 0xA4A6A4, 0xB0ACAC));
    const Vec3 stain = Rgb(copy.Pick(0xCDB08A, 0xC28E58, 0xD4989A));
    const float stained = copy.Pick(0.3f, 0.7f, 0.55f);
    const Vec3 grown = normalize(copy.Pick<Vec3>({0.3f, 1, 0.4f}, {1, 0.6f, 0.1f}, {0.2f, 0.7f, -1}));
    const Vec3 struck = normalize(copy.Pick<Vec3>({1, 0.2f, 0.3f}, {-0.4f, 0.1f, 1}, {0.7f, -0.3f, -0.6f}));
    // Light goes some millimetres into milky quartz before it comes out again, so its rims glow and its shadows are
    // soft; the other stones stop it at their skin.
    constexpr float Translucency = 0.4f;
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        // What lies within is seen through the milk above it, and so only ever blurred.
        const Vec3 deep = p + Swirl(p / 12.0f) * 3.5f;
        const float bands = Wave(dot(deep, grown) / 4.0f + 0.8f * Noise(deep / 7.0f));
        const float cloud = Fractal(deep / 10.0f, 2, 0.4f) + 0.12f * bands;
        const float clearness = Ramp(-0.2f, 0.6f, cloud);
        const float grit = Noise(p * 3.0f), dimples = Noise(p / 2.2f);
        // Sand has frosted the most exposed of it a little; the rest keeps the gloss of grease.
        const float frost = Ramp(0.1f, 0.5f, Fractal(p / 6.0f + 3.0f, 3, 0.6f)) * Ramp(0.5f, 1, spot.openness);
        Coat coat{Lerp(milk, clear, 0.55f * clearness), Lerp(0.2f, 0.13f, clearness) + 0.03f * grit + 0.09f * frost,
                  0.05f * dimples + 0.012f * Noise(p * 1.3f) + 0.004f * grit};
        coat.color *= 0.985f + 0.02f * grit + 0.025f * Noise(deep / 4.0f);

        // A broad sheet of milk and a hairline, each a crack that healed. Iron seeped in from them, and fades with
        // the distance.
        const float sheetApart = VeinDistance(spot.position, {1, 0.3f, -0.6f}, shift);
        const float hairApart = VeinDistance(spot.position + 4.0f, {0.6f, 0.5f, 1}, -shift);
        const float broken = Ramp(-0.2f, 0.25f, Noise(p / 3.0f + 8.0f));
        const float sheet = Ramp(1.5f, 0.6f, sheetApart), hairline = Ramp(0.3f, 0.08f, hairApart) * broken;
        const float seep = std::exp(-std::min(sheetApart, hairApart * 1.3f) / 2.2f);
        const float rust = stained * seep * Ramp(-0.15f, 0.45f, Fractal(p / 4.5f - 2.0f, 3, 0.55f));
        coat.Tint(stain, rust);
        coat.Tint(Rgb(0xF6F5F1), 0.85f * sheet);
        coat.Tint(Lerp(clear, stain, 0.5f * stained), 0.4f * hairline * (1 - sheet));

        const float nicked = ChatterMarks(p, struck);
        coat.Cover(Rgb(0xF4F3EF), 0.45f, 0.7f * nicked);
        const float pit = Ramp(0.3f, 0.7f, Spots(p / 1.1f, 0.03f));
        coat.Cover(Lerp(clear, stain, 0.4f) * 0.85f, 0.6f, 0.5f * pit);
        coat.relief -= 0.015f * nicked + 0.06f * pit;

        // Clear quartz lets light deeper than milk; the white of healed cracks and of bruises scatters it back at
        // once, and rust and the grime in pits hold it at the skin.
        coat.translucency = Translucency * (0.8f + 0.3f * clearness) * (1 - 0.35f * sheet) * (1 - 0.5f * nicked) *
                            (1 - 0.6f * rust) * (1 - 0.7f * pit);
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({20, 13, 16}, {23, 12, 15}, {18, 13, 17}), 13, 2.8f), paint};
}

/// Beds of paler and redder sand, which run aslant through the pebble and wear unevenly.
Piece Sandstone(Copy copy)
{
    const Vec3 light = Rgb(copy.Pick(0xC0AA8A, 0xB8967E, 0xC0B49C));
    const Vec3 dark = Rgb(copy.Pick(0x987454, 0x845444, 0x927C5E));
    const Vec3 bedding = normalize(copy.Pick<Vec3>({0.8f, 0.7f, 0.25f}, {0.2f, 0.8f, 0.7f}, {0.3f, 1, -0.2f}));
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position + shift;
        const float sand = Noise(p * 4.2f), clumps = Noise(p * 1.5f);
        const float level = dot(p, bedding) + 1.6f * Noise(p / 19.0f) + 0.22f * Fractal(p / 2.5f, 2) + 0.15f * sand;
        const float beds = Fractal({level / 4.5f, 0.3f, shift.z}, 4, 0.62f);

        Coat coat{Lerp(light, dark, Ramp(-0.4f, 0.5f, beds)), 0.9f, 0.22f * beds + 0.05f * sand + 0.05f * clumps};
        coat.Tint(dark * 0.68f, 0.6f * Ramp(0.3f, 0.5f, Noise(level * 0.9f, shift.x)));
        coat.color *= 1 + 0.17f * sand + 0.07f * clumps + 0.08f * Noise(p / 8.0f);
        coat.Cover(Rgb(0xF0E8D8), 0.3f, 0.7f * Ramp(0.5f, 0.65f, sand));
        const float pit = Ramp(0, 0.6f, Spots(p / 1.7f, 0.15f));
        coat.color *= 1 - 0.3f * pit;
        coat.relief -= 0.2f * pit;
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({31, 14, 23}, {27, 15, 22}, {33, 13, 22}), 15, 4), paint};
}

/// A slab of thin leaves, which show as steps on its faces and as lines round its edge.
Piece Slate(Copy copy)
{
    SeededRandom random(copy.seed);
    const Vec2 radii = copy.Pick<Vec2>({36, 25}, {30, 27}, {40, 21});
    const Tumbled outline = Tumbled::Outline(radii, copy.Pick(6, 5, 6), 3.5f, random);
    const Vec3 shift = copy.Shift();
    const auto distance = [&](Vec3 p) {
        const float edge = outline.Distance(p) + 0.8f * Noise(p / 12.0f + shift);
        return Common(edge, std::abs(p.y) - 4.2f + 1.3f * Ramp(-7, 2, edge) + 0.5f * Noise(p / 24.0f + shift), 3);
    };
    const auto paint = [=](const Spot& spot) {
        constexpr float LeafThickness = 0.6f;
        const Vec3 p = spot.position + shift;
        const float level = (p.y + 0.028f * p.z + 0.3f * Fractal(p / Vec3(22, 40, 9), 5, 0.55f) +
                             0.13f * Cells(p / Vec3(14, 30, 6)).id) /
                            LeafThickness;
        const float leaf = Chance(FloorToInt(level), copy.seed), step = Bump(Fract(level + 0.5f) - 0.5f, 0.11f);
        const float silk = Fractal(p * Vec3(0.3f, 3, 1.6f), 3, 0.7f);
        const float edgeOn = Ramp(0.85f, 0.4f, std::abs(spot.normal.y));

        Coat coat{Rgb(copy.Pick(0x515559, 0x555854, 0x555157)) *
                      (0.92f + 0.16f * leaf + 0.07f * silk + 0.14f * Fractal(p / 8.0f, 3)),
                  0.55f + 0.12f * silk};
        coat.relief = (0.5f - Saw(level, 0.16f)) * LeafThickness * spot.normal.y * (0.4f + 0.45f * Noise(p / 9.0f)) +
                      0.012f * Noise(p * 3.5f) + 0.02f * silk + 0.3f * edgeOn * Noise(level, 0.5f);
        coat.Cover(Rgb(0x8D9296), 0.8f, 0.3f * step + 0.2f * edgeOn * leaf);
        coat.Cover(Rgb(0x8A6A48), 0.8f, 0.5f * Ramp(0.2f, 0.7f, Fractal(p / 12.0f, 4, 0.65f)) * leaf);
        const float scratch = Bump(Noise(p * Vec3(0.02f, 0.1f, 0.16f) + Forward * p.x * 0.07f), 0.014f);
        coat.Tint(Rgb(0x9DA2A6), 0.45f * scratch * Ramp(0, 0.3f, Noise(p / 7.0f)));
        return coat;
    };
    return {FormOfSolid({AtHeight(radii * 1.7f, 9), 0.8f, distance}, CoarseTriangles), paint};
}

}  // namespace Quillmarsh::Forge
