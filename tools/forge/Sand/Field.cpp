/*
 * Fills square grids whose indices wrap at the edges, and supplies the noise and waves that can
 * cover them without a seam. The noise functions keep no state: each wraps its lattice corners by
 * the number of features, so places 0 and 1 meet. Blurring and ranking leave their source alone
 * and return a new grid, while a wave train adds its waves into two grids that start at zero.
 */
#include "Field.h"

#include "Engine/Core/Random.h"
#include "Kit/Noise.h"

#include <complex>
#include <numeric>

namespace Quillmarsh::Forge {
namespace {

/// A point in the unit square for a corner of a lattice that repeats.
Vec2 Scatter(Int2 corner, int period, int seed)
{
    const int x = Mod(corner.x, period);
    const int y = Mod(corner.y, period);
    return {Chance(x, y, 2 * seed), Chance(x, y, 2 * seed + 1)};
}

}  // namespace

Field::Field(int side, const std::function<float(Vec2)>& value) : Field(side)
{
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            At(x, y) = value((Vec2(x, y) + 0.5f) / static_cast<float>(side));
}

float Field::Sample(Vec2 place) const
{
    // Values sit at texel middles, hence the half. With a side of 4, place 0.125 falls exactly on
    // texel 0, and place 0 gives -0.5, an even mix of the last texel and the first.
    const Vec2 texel = place * static_cast<float>(_side) - 0.5f;
    const Int2 low(floor(texel));
    const Vec2 t = fract(texel);
    const auto row = [&](int y) { return Lerp(At(low.x, y), At(low.x + 1, y), t.x); };
    return Lerp(row(low.y), row(low.y + 1), t.y);
}

Field Field::Blurred(int radius) const
{
    Field from = *this;
    Field to(_side);
    // Each pass blurs the rows and turns them into columns.
    for (int pass = 0; pass < 4; ++pass, std::swap(from, to))
        for (int y = 0; y < _side; ++y) {
            // A running sum over 2 * radius + 1 texels keeps the cost free of the radius: each
            // step adds the leading texel, writes the mean, then drops the trailing one. Four
            // passes blur each direction twice and turn the grid back upright.
            float sum = 0;
            for (int x = -radius; x < radius; ++x)
                sum += from.At(x, y);
            for (int x = 0; x < _side; ++x) {
                sum += from.At(x + radius, y);
                to.At(y, x) = sum / static_cast<float>(2 * radius + 1);
                sum -= from.At(x - radius, y);
            }
        }
    return from;
}

Field Field::Ranked() const
{
    std::vector<int> order(_values.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal values are ordered by index, so the result is repeatable and no two texels share a
    // rank. Four texels get 0, 0.25, 0.5 and 0.75.
    std::ranges::sort(order, {}, [&](int texel) { return std::pair(_values[texel], texel); });
    Field ranks(_side);
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        ranks._values[order[rank]] = static_cast<float>(rank) / static_cast<float>(order.size());
    return ranks;
}

float TiledNoise(Vec2 place, int features, int seed)
{
    // Gradient noise is zero at its corners, so a shift per seed keeps the octaves' zeros from
    // lining up.
    const Vec2 p = place * static_cast<float>(features) + Scatter({0, 0}, 1, seed + 99);
    const Vec2 within = fract(p);
    const auto corner = [&](int x, int y) {
        return dot(Scatter(Int2(floor(p)) + Int2(x, y), features, seed) * 4.0f - 2.0f, within - Vec2(x, y));
    };
    const auto row = [&](int y) { return Lerp(corner(0, y), corner(1, y), Smoothstep(within.x)); };
    return Lerp(row(0), row(1), Smoothstep(within.y));
}

float TiledFractal(Vec2 place, int features, int octaves, int seed, float gain)
{
    float sum = 0;
    // Running from the finest octave down gives octave k a weight of gain to the power k: 1, 0.5,
    // 0.25 for three at 0.5.
    for (int octave = octaves - 1; octave >= 0; --octave)
        sum = sum * gain + TiledNoise(place, features << octave, seed * 16 + octave);
    return sum;
}

Vec2 TiledSwirl(Vec2 place, int features, int octaves, int seed)
{
    return {TiledFractal(place, features, octaves, seed), TiledFractal(place, features, octaves, seed + 50)};
}

Vec2 TiledCells(Vec2 place, int cells, int seed)
{
    const Vec2 p = place * static_cast<float>(cells);
    Vec2 nearest(9);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const Int2 cell = Int2(floor(p)) + Int2(x, y);
            const float gap = distance(p, Vec2(cell) + Scatter(cell, cells, seed));
            // Both parts read the old pair. From {0.5, 0.8}, a gap of 0.3 gives {0.3, 0.5}, and
            // 0.6 gives {0.5, 0.6}.
            nearest = {std::min(nearest.x, gap), Clamp(gap, nearest.x, nearest.y)};
        }
    return nearest;
}

WaveTrain::WaveTrain(int side, Vec2 cycles, float spread, int count, int seed) : now(side), later(side)
{
    SeededRandom random(seed);
    std::vector<std::complex<float>> turn(side);
    for (int wave = 0; wave < count; ++wave) {
        const float size = cycles.x * std::pow(cycles.y / cycles.x, (random.Value() + random.Value()) / 2);
        const float heading = spread * (random.Value() - random.Value());
        // Whole cycles along both axes make the wave meet itself at the edges, and let the table
        // of one turn hold every phase exactly.
        const Int2 k(round(size * Vec2(std::cos(heading), std::sin(heading))));
        const float start = random.Range(0, Tau);
        for (int i = 0; i < side; ++i)
            turn[i] = std::polar(std::sqrt(2.0f / count), start + Tau * i / side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const std::complex<float> value = turn[Mod(k.x * x + k.y * y, side)];
                now.At(x, y) += value.real();
                later.At(x, y) += value.imag();
            }
    }
}

}  // namespace Quillmarsh::Forge
