// Whelk and queen conch.

#include "Coil.h"
#include "ShellWear.h"

namespace Quillmarsh::Forge {
namespace {

// clang-format off
const Loop WhelkOpening{
    {2, 48}, {8, 39}, {14.5f, 38}, {21, 41.5f}, {25.5f, 51}, {24.5f, 61},
    {19, 71}, {12.5f, 77}, {9, 82}, {4.5f, 82.5f}, {1.2f, 76}, {0.4f, 63},
};
// `Conch` finds its shoulder by searching near {44.5, 67}, beside the point {45, 68} here. If the
// outline changes, that guess has to move with it, or the spikes and their wear land elsewhere.
const Loop ConchOpening{
    {3, 84}, {14, 56}, {27, 52}, {37, 59}, {45, 68}, {44, 84},
    {37, 108}, {26, 135}, {16, 156}, {11, 170}, {5, 171}, {1.5f, 158},
    {0.6f, 120},
};
// clang-format on

/// The lines of former lips, about -1 .. 1.
float LipLines(CoilSpot at, float perTurn, Vec3 shift)
{
    // The noise runs through `perTurn` units in a turn of growth but only 4 for each unit of
    // `round`, which draws it out into lines that follow the lip.
    const auto lines = [&](float fineness) {
        return Noise(at.turn * perTurn * fineness + shift.x, at.round * 4 * fineness, shift.z);
    };
    return 0.7f * lines(1) + 0.6f * lines(2.9f);
}

/// How much of the mouth's glaze lies on a spot: the inside, and the part of the last whorl that the animal glides
/// over.
/// That part lies below `seamDrop`, and spreads about `reach` turns out of the mouth.
float Glaze(CoilSpot at, float seamDrop, float reach)
{
    const float below = at.drop / seamDrop - 1;
    // The edge starts from the seam at turn -1.03 and creeps towards the lip, steeply at first
    // because of the root. With a reach of 0.4 and `below` at 0.3 it comes to -1.03 + 0.4 * 0.71 *
    // 0.775 = -0.81, before the noise. The clamp also keeps negative values out of the root above
    // the seam.
    const float edge =
        -1.03f + reach * std::sqrt(Clamp01(below / 0.6f)) * (1 - 0.75f * below) + 0.008f * Noise(at.round * 20, 0.5f);
    // A product, so a spot must be older than the edge, no further back than about 1.5 turns, and
    // below the seam, all at once.
    const float glided = Ramp(edge + 0.03f, edge - 0.03f, at.turn) * Ramp(-1.5f, -1.4f, at.turn) * Ramp(0, 0.1f, below);
    const float pillar = Ramp(0.74f, 0.82f, at.round) * Ramp(-1.6f, -1.5f, at.turn);
    return std::max({Ramp(0.1f, 0.6f, at.inside), glided, pillar});
}

// `Cover` is handed only colour and roughness, so relief is blended separately. Whatever else
// `glaze` holds is dropped, and `coat` keeps its own.
Coat Glazed(Coat coat, const Coat& glaze, float amount)
{
    coat.Cover(glaze.color, glaze.roughness, amount);
    coat.relief = Lerp(coat.relief, glaze.relief, amount);
    return coat;
}

/// The slanting waves across a whelk's whorls, from 0 to 1.
float WhelkWave(float drop, float turn)
{
    return Wave(turn * 12 + 0.9f * std::sin((drop - 38) / 8) + 0.3f * Noise(turn * 5, 0.5f)) * Bump(drop - 47, 22) *
           Ramp(0, -0.25f, turn);
}

/// The spikes on a conch's shoulder, from 0 to 1.
float ConchSpike(float turn, int seed)
{
    const float place = turn * Coil::RowsPerTurn / 2;
    // Adding 0.5 before the floor holds one number across a whole spike: places -4.4 and -3.6 both
    // give -4. Each spike thus has a single random height, and older ones are lower.
    const float height =
        Lerp(0.7f, 1, Chance(FloorToInt(place + 0.5f), seed)) * Lerp(0.6f, 1, Ramp(-1.3f, -0.6f, turn));
    return height * std::pow(Wave(place), 1.25f) * Ramp(-0.05f, -0.09f, turn);
}

}  // namespace

/// Spiral cords crossed by slanting waves, with a scar wherever a broken lip was mended.
Piece Whelk(Copy copy)
{
    const Coil coil{
        .opening = WhelkOpening,
        .widening = copy.Pick(1.55f, 1.5f, 1.6f),
        .turns = 6.5f,
        .thickness = 2.2f,
        .sculpture =
            [=](Vec2 point, float turn) {
                // Taking off 0.2 sinks the troughs as well as raising the crests: at 2.2 they lie
                // at -0.44 and 1.76. The ramp leaves the part nearest the axis unsculpted.
                return Vec2(copy.Pick(2.2f, 1.5f, 2.5f) * (WhelkWave(point.y, turn) - 0.2f) * Ramp(10, 18, point.x), 0);
            },
        .flare = [](Vec2 point) { return Vec2(1.8f * Ramp(12, 24, point.x), 0); }};
    const Vec3 ground = Rgb(copy.Pick(0xD6C2A0, 0xC4C2BA, 0xDDBF98));
    const Vec3 band = Rgb(copy.Pick(0x94683E, 0x686A6C, 0x966444));

    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const CoilSpot at(spot);
        const Vec3 p = spot.position + shift;
        // Relief is multiplied by this so that detail shrinks with the whorls: 1 at the lip, and
        // 1.55 to the power -2, or 0.42, two turns back.
        const float size = std::pow(coil.widening, at.turn), lines = LipLines(at, 42, shift);
        const float wave = WhelkWave(at.drop, at.turn);
        const float spiral = at.round * 38 + 0.35f * Noise(at.round * 15, at.turn * 2), cord = Square(Wave(spiral));
        const float thread = Wave(spiral * 4);
        const float scar = Saw(at.turn * 1.7f + shift.y + 0.02f * Noise(at.round * 22, at.turn), 0.012f);

        Coat coat{ground, 0.62f,
                  size * (0.34f * cord + 0.07f * thread + 0.12f * lines + 0.09f * Noise(at.turn * 170, at.round * 30) +
                          0.3f * scar)};
        coat.Tint(band, 0.8f * Ramp(-0.4f, 0.6f,
                                    Noise(at.round * 13 + shift.y, at.turn * 0.8f) +
                                        0.7f * Noise(at.turn * 9, at.round * 5, shift.x) + 0.4f * lines));
        coat.color *= 0.9f + 0.13f * cord + 0.05f * thread + 0.1f * lines - 0.25f * Ramp(0.05f, 0, scar);
        // Either a cord or a wave at its crest brings the product to 0, so silt stays in the
        // hollows between both. It goes on before the scuffing, which can then rub through it.
        Silt(coat, p, 0.45f * (1 - cord) * (1 - wave));
        Scuff(coat, p, 0.1f + 0.3f * wave + 0.25f * cord + 0.45f * Ramp(-2.5f, -5, at.turn), Rgb(0xE8E0CE));
        Bore(coat, p, copy.Pick(0.1f, 0.45f, 0.0f));

        // Drops are in the units of the spot's own whorl. One turn back these are smaller by
        // `widening`, so the top of the opening, near 37.5, meets that whorl at 37.5 * 1.55 =
        // 58.1. The glaze comes after all the wear and hides it.
        const float glaze = Glaze(at, 37.5f * coil.widening, 0.2f);
        if (glaze <= 0) return coat;
        Coat mouth = Porcelain(p, Rgb(0xF0E6D2));
        mouth.Tint(Rgb(copy.Pick(0xDCA860, 0xC8B8A4, 0xD89058)), 0.8f * Ramp(-0.01f, -0.16f, at.turn) * at.inside);
        mouth.relief += 0.08f * cord * at.inside;
        return Glazed(coat, mouth, glaze);
    };
    return {FormOfCoil(coil, copy), paint, Euler(0, 0, copy.Pick(195.0f, 10.0f, 170.0f))};
}

/// A cone with a crown of spikes and the tatters of a brown skin; the lip spreads into a wing, pinker the deeper in.
Piece Conch(Copy copy)
{
    const float wing = copy.Pick(36.0f, 29.0f, 41.0f);
    const Vec2 corner = NearestColumn(ConchOpening, {44.5f, 67});
    const Coil coil{.opening = ConchOpening,
                    .widening = 1.5f,
                    .turns = 6.5f,
                    .thickness = 5.5f,
                    .sculpture =
                        [=](Vec2 point, float turn) {
                            const float shoulder = Square(Bump(distance(point, corner), 22));
                            return Vec2(16, -9) * shoulder * ConchSpike(turn, copy.seed) * copy.Pick(1.0f, 1.2f, 0.85f);
                        },
                    .flare =
                        [=](Vec2 point) {
                            // Below 68, further drop counts as width in the second ramp, so the
                            // narrowing lower lip still flares: {16, 156} gives 16 + 88 = 104,
                            // well past 50.
                            const float outer =
                                Ramp(4, 34, point.x) * Ramp(16, 50, point.x + std::max(point.y - 68, 0.0f));
                            const float wide =
                                wing * (0.6f + 0.5f * Bump(point.y - 108, 62)) + 1.4f * Noise(point.y / 9, 0.5f);
                            return Vec2(wide, -27 * Ramp(110, 50, point.y)) * outer;
                        },
                    .flareTurns = 0.13f};

    const auto paint = [=, shift = copy.Shift()](const Spot& spot) {
        const CoilSpot at(spot);
        // Scaling by 0.6 makes every mark drawn from `p` 1.67 times as large, including those of
        // `Scuff` and `Bore`.
        const Vec3 p = spot.position * 0.6f + shift;
        const float size = std::pow(coil.widening, at.turn), lines = LipLines(at, 50, shift);
        const float threads = Noise(at.turn * 330, at.round * 25);
        const float cord = Wave(at.round * 36 + 0.5f * Noise(at.round * 12, at.turn * 2));

        Coat coat{Rgb(copy.Pick(0xE6CFAC, 0xE8DAC2, 0xE2BE98)), 0.6f,
                  size * ((0.5f + 0.9f * Ramp(-0.4f, 0, at.turn)) * (cord - 0.5f) + 0.3f * lines + 0.12f * threads)};
        coat.Tint(Rgb(0xC88E58),
                  0.7f * Ramp(-0.3f, 0.6f, Noise(at.turn * 17 + 0.5f * cord, at.round * 11, shift.y) + 0.5f * lines));
        const float skin = Ramp(0.05f, 0.5f,
                                0.7f * Fractal(p / 16.0f, 5, 0.6f) + 0.3f * lines + 0.25f * threads - 0.2f * cord +
                                    copy.Pick(0.05f, -0.2f, 0.15f));
        coat.Cover(Rgb(0x8A6236) * (1 + 0.3f * lines), 0.85f, 0.7f * skin);
        coat.color *= 0.94f + 0.08f * cord;
        // The same `ConchSpike` and seed as in the sculpture, so the rubbed chalk sits on the
        // spikes themselves. Changing one call means changing the other.
        Scuff(coat, p,
              0.1f + 0.2f * cord + 0.7f * Bump(at.drop - corner.y, 8) * ConchSpike(at.turn, copy.seed) +
                  0.4f * Ramp(-2, -5, at.turn),
              Rgb(0xEFE6D6));
        Bore(coat, p, 0.1f);

        const float glaze = Glaze(at, 53.5f * coil.widening, 0.4f);
        if (glaze <= 0) return coat;
        // Inside, depth is the turns back from the lip. On the glided part it grows away from turn
        // -0.8 instead: at -1.03 it is 0.23 * 0.3 = 0.069, so the pink deepens from the glaze's
        // edge towards the mouth.
        const float depth = at.inside > 0 ? -at.turn + 0.008f * lines : (-0.8f - at.turn) * 0.3f;
        Coat mouth{Rgb(0xF0D8BC), 0.17f + 0.06f * Noise(p),
                   0.2f * Fractal(p / 5.0f, 2, 0.3f) + 0.4f * cord * Ramp(0.04f, 0, depth)};
        mouth.Tint(Rgb(0xF2AE8C), Ramp(-0.005f, 0.02f, depth));
        mouth.Tint(Rgb(copy.Pick(0xEE8880, 0xF09C88, 0xE87C7C)),
                   Ramp(0.005f, 0.075f, depth + 0.012f * Noise(p / 9.0f)));
        mouth.Tint(Rgb(0xF4D0B4), 0.3f * Ramp(-0.2f, 0.7f, Noise(at.round * 40, at.turn * 9) + 0.6f * lines));
        return Glazed(coat, mouth, glaze);
    };
    return {FormOfCoil(coil, copy), paint, Euler(0, 0, copy.Pick(8.0f, 185.0f, 8.0f))};
}

}  // namespace Quillmarsh::Forge
