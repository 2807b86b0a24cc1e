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
    const auto distance = [&](Vec3 p) { return lump.Distance(p) + 0.6f * Fractal(p / 17.0f + shift, 2, 0.3f); };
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

}  // namespace

Piece Granite(Copy copy)
{
    const Vec3 feldspar = Rgb(copy.Pick(0xC99C86, 0xCFCBC2, 0xB47C66)),
               pale = Rgb(copy.Pick(0xDDD0C0, 0xB4B2AC, 0xCFB5A0));
    const float crystal = copy.Pick(2.1f, 1.5f, 2.7f);
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position / crystal + shift, ragged = p + Swirl(p * 1.9f) * 0.33f;
        const Cell grain = Cells(ragged);
        const float sugar = Noise(spot.position * 3.5f), own = Fract(grain.id * 37);

        Coat coat{grain.id < 0.45f ? feldspar : pale, 0.62f, 0.03f * sugar + 0.05f * own};
        if (grain.id > 0.7f) coat.Cover(Rgb(0x86837F), 0.38f, 0.9f);
        coat.color *= 0.86f + 0.2f * own + 0.11f * sugar;

        const float mica = Ramp(0.36f, 0.46f, Fractal(ragged * Vec3(1.1f, 1.6f, 1.3f) + 9.0f, 2, 0.6f));
        coat.Cover(Rgb(0x262524), 0.35f, mica * 0.92f);
        coat.Tint(Rgb(0x9A7C56), 0.25f * Ramp(0.1f, 0.6f, Noise(p / 7.0f)));
        coat.relief -= 0.07f * mica + 0.03f * Bump(grain.border, 0.12f);
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({28, 16, 22}, {25, 17, 20}, {32, 15, 21}), 16, 4.2f), paint};
}

Piece Basalt(Copy copy)
{
    const float bubbles = copy.Pick(0.55f, 0.2f, 0.9f);
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position + shift, flowed = (p + Swirl(p * 0.6f) * 0.4f) * Vec3(0.75f, 1, 1);
        const float sugar = Fractal(p * 2.2f, 2, 0.8f), cloud = Fractal(p / 9.0f, 3);
        Coat coat{Rgb(copy.Pick(0x434446, 0x37393C, 0x4A4644)) * (1 + 0.2f * sugar + 0.14f * cloud),
                  0.6f + 0.15f * sugar, 0.025f * sugar};
        coat.Tint(Rgb(0x8F9184), 0.7f * Ramp(0.2f, 0.6f, Spots(p * Vec3(1.1f, 2, 1.7f), 0.12f)));
        coat.Tint(Rgb(0x6C6C6A), 0.35f * Bruises(p));

        const float large = Spots(flowed / 4.2f, bubbles) - 0.3f * Ramp(0.2f, -0.4f, cloud),
                    small = Spots(flowed / 1.5f, bubbles);
        const float pit = std::max(Ramp(0, 0.3f, large), Ramp(0.05f, 0.4f, small));
        coat.Cover(Lerp(Rgb(0x19191A), Rgb(0x5A4A38), Ramp(0.25f, 0.6f, Noise(p / 3.0f))), 0.95f, pit * 0.85f);
        coat.relief -= 0.75f * Ramp(-0.1f, 0.55f, large) * Ramp(0, 0.1f, large) + 0.2f * Ramp(0, 0.6f, small);
        if (copy.number == 1)
            coat.Cover(Rgb(0xD8D5CB) * (0.95f + 0.2f * sugar), 0.5f,
                       Vein(spot.position - Right * 5.0f, {1, 0.4f, 0.45f}, 0.9f, shift));
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({26, 14, 20}, {30, 12, 19}, {23, 16, 21}), 18, 4.2f), paint};
}

Piece Quartz(Copy copy)
{
    const Vec3 milk = Rgb(copy.Pick(0xEAE7DF, 0xE9DFCB, 0xE8D8D2)),
               depth = Rgb(copy.Pick(0xB4B4B0, 0xC2B090, 0xC4A6A2));
    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const Vec3 p = spot.position + shift, bent = p + Swirl(p / 5.0f) * 1.1f + Swirl(p * 0.9f) * 0.22f;
        const Cell block = Cells(bent / Vec3(19, 10, 13)), flake = Cells(bent / Vec3(3, 5, 3.6f));
        const float sugar = Noise(p * 3.0f), cloud = Fractal(p / 9.0f, 4, 0.6f);
        Coat coat{milk, 0.33f + 0.1f * sugar, 0.008f * sugar + 0.12f * cloud};

        // Clear quartz looks dark, and each flaw within it is a white sheet that fades with depth.
        coat.Tint(depth, Ramp(-0.45f, 0.75f, cloud + 0.6f * (block.id - 0.5f) + 0.25f * (flake.id - 0.5f)));
        coat.Tint(Rgb(0xF6F4EE), 0.55f * Bump(flake.border, 0.2f) * Ramp(-0.1f, 0.4f, Noise(p / 6.0f + 5.0f)));
        coat.Tint(Rgb(0xF6F4EE), 0.7f * Bump(block.border, 0.2f) * block.id + 0.5f * Bruises(p));

        const float open = Ramp(-0.15f, 0.35f, Noise(p / 13.0f - 3.0f)), crack = Bump(block.border, 0.028f) * open;
        coat.Tint(Rgb(0xCFA466), 0.45f * Bump(block.border, 0.16f) * open);
        coat.Cover(Rgb(0x8E6234), 0.8f, 0.75f * crack);
        const float pit = Ramp(0.1f, 0.6f, Spots(bent / 1.3f, 0.12f));
        coat.Cover(Rgb(0xA89A82), 0.8f, 0.5f * pit);
        coat.relief -= 0.1f * crack + 0.08f * pit;
        return coat;
    };
    return {Pebble(copy, copy.Pick<Vec3>({20, 13, 16}, {23, 12, 15}, {18, 13, 17}), 13, 2.4f), paint};
}

Piece Sandstone(Copy copy)
{
    const Vec3 light = Rgb(copy.Pick(0xD0B48C, 0xC79C7C, 0xCDBFA2)),
               dark = Rgb(copy.Pick(0xA06E44, 0x8C4E3A, 0x9C805A));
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

Piece Slate(Copy copy)
{
    SeededRandom random(copy.seed);
    const Vec2 radii = copy.Pick<Vec2>({36, 25}, {30, 27}, {40, 21});
    const Tumbled outline = Tumbled::Outline(radii, copy.Pick(6, 5, 6), 3.5f, random);
    const Vec3 shift = copy.Shift();
    const auto distance = [&](Vec3 p) {
        const float edge = outline.Distance(p) + 0.8f * Noise(p / 12.0f + shift);
        return Common(edge, std::abs(p.y) - 4.6f + 2.2f * Ramp(-20, 4, edge) + 0.9f * Noise(p / 24.0f + shift), 3);
    };
    const auto paint = [=](const Spot& spot) {
        constexpr float LeafThickness = 0.6f;
        const Vec3 p = spot.position + shift;
        const float level = (p.y + 0.03f * p.x + 0.4f * Fractal(p / Vec3(15, 40, 8), 5, 0.52f)) / LeafThickness;
        const float leaf = Chance(FloorToInt(level), copy.seed), step = Bump(Fract(level + 0.5f) - 0.5f, 0.11f);
        const float silk = Fractal(p * Vec3(0.3f, 3, 1.6f), 3, 0.7f),
                    edgeOn = Ramp(0.85f, 0.4f, std::abs(spot.normal.y));

        Coat coat{Rgb(copy.Pick(0x565D66, 0x58625E, 0x5B5662)) * (0.92f + 0.16f * leaf + 0.1f * silk),
                  0.5f + 0.12f * silk};
        coat.relief = (0.5f - Saw(level, 0.14f)) * LeafThickness * spot.normal.y * 0.75f + 0.02f * silk +
                      0.3f * edgeOn * Noise(level, 0.5f);
        coat.Cover(Rgb(0x8D9296), 0.8f, 0.3f * step + 0.2f * edgeOn * leaf);
        coat.Cover(Rgb(0x8A6A48), 0.8f, 0.5f * Ramp(0.2f, 0.7f, Fractal(p / 12.0f, 4, 0.65f)) * leaf);
        const float scratch = Bump(Noise(p * Vec3(0.02f, 0.1f, 0.16f) + Forward * p.x * 0.07f), 0.014f);
        coat.Tint(Rgb(0x9DA2A6), 0.45f * scratch * Ramp(0, 0.3f, Noise(p / 7.0f)));
        return coat;
    };
    return {FormOfSolid({AtHeight(radii * 1.7f, 9), 0.8f, distance}, CoarseTriangles), paint};
}

}  // namespace Quillmarsh::Forge
