/*
 * Builds repeating noise from one hash of whole cells. White wraps the cell number, so the
 * gradients and scattered points that draw on it match at opposite edges of the unit square.
 * Fractal and Billows sum octaves of these, and Warp bends a position by two fractals.
 */
#include "TilingNoise.h"

namespace Quillmarsh::Forge::TilingNoise {
namespace {

// Wider than the few neighbouring seeds that Cells and Warp use, so those do not run into the next
// octave's.
constexpr int SeedsPerOctave = 101;

float Gradient(Vec2 p, int cells, int seed)
{
    const Vec2 at = p * static_cast<float>(cells);
    const Int2 cell(FloorToInt(at.x), FloorToInt(at.y));
    const Vec2 f = at - Vec2(cell);
    const auto corner = [&](int x, int y) {
        const float angle = Tau * White(cell + Int2(x, y), cells, seed);
        return dot(Vec2(std::cos(angle), std::sin(angle)), f - Vec2(x, y));
    };
    // This fade has no slope at 0 or 1, which hides the lines between cells.
    const Vec2 w = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    return 1.6f * Lerp(Lerp(corner(0, 0), corner(1, 0), w.x), Lerp(corner(0, 1), corner(1, 1), w.x), w.y);
}

}  // namespace

float White(Int2 cell, int cells, int seed)
{
    auto h = static_cast<std::uint32_t>(Mod(cell.x, cells) + cells * Mod(cell.y, cells));
    h += static_cast<std::uint32_t>(seed) * 0x9E3779B9u;
    h = (h ^ h >> 16) * 0x7FEB352Du;
    h = (h ^ h >> 15) * 0x846CA68Bu;
    // A float holds 24 bits exactly, so the result stays below 1 and can scale to an index.
    return static_cast<float>((h ^ h >> 16) & 0xFFFFFF) * 0x1p-24f;
}

float Fractal(Vec2 p, int cells, int octaves, int seed, float gain)
{
    float sum = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave, strength *= gain) {
        // Shifted, or all octaves would be zero together at the corners of the coarsest.
        const Vec2 shift = Vec2(0.137f, 0.291f) * static_cast<float>(octave);
        // Shifting keeps the tiling, because each octave has a whole number of cells and so
        // repeats over a distance of 1.
        sum += strength * Gradient(p + shift, cells << octave, seed + octave * SeedsPerOctave);
    }
    return sum;
}

Vec2 Warp(Vec2 p, int cells, float reach, int seed)
{
    return p + reach * Vec2(Fractal(p, cells, 3, seed), Fractal(p, cells, 3, seed + 1));
}

Nearest Cells(Vec2 p, int cells, int seed)
{
    const Vec2 at = p * static_cast<float>(cells);
    Nearest nearest;
    for (int i = 0; i < 9; ++i) {
        const Int2 cell(FloorToInt(at.x) + i % 3 - 1, FloorToInt(at.y) + i / 3 - 1);
        const float gap = distance(at, Vec2(cell) + Vec2(White(cell, cells, seed), White(cell, cells, seed + 1)));
        // The old nearest becomes the second: gaps of 0.8, 0.5 and 0.6 leave 0.5 and 0.6.
        if (gap < nearest.first)
            nearest = {gap, nearest.first, White(cell, cells, seed + 2)};
        else
            nearest.second = std::min(nearest.second, gap);
    }
    return nearest;
}

float Billows(Vec2 p, int cells, int octaves, int seed, float gain)
{
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave, strength *= gain) {
        sum += strength * (1 - 1.6f * Square(Cells(p, cells << octave, seed + octave * SeedsPerOctave).first));
        total += strength;
    }
    // Dividing by the summed strengths keeps the range the same for any gain; there must be at
    // least one octave.
    return sum / total;
}

}  // namespace Quillmarsh::Forge::TilingNoise
