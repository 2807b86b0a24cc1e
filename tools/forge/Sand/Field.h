#pragma once

#include "Engine/Core/Image.h"
#include "Engine/Core/Math.h"

#include <functional>

namespace Quillmarsh::Forge {

/// One value per texel of a square that repeats. A place in it runs from 0 to 1 each way.
class Field {
public:
    explicit Field(int side) : _side(side), _values(static_cast<std::size_t>(side) * side) {}
    /// From the value at each texel's middle.
    Field(int side, const std::function<float(Vec2)>& value);

    int Side() const { return _side; }
    float& At(int x, int y) { return _values[Mod(y, _side) * _side + Mod(x, _side)]; }
    float At(int x, int y) const { return _values[Mod(y, _side) * _side + Mod(x, _side)]; }
    /// Bilinear.
    float Sample(Vec2 place) const;
    /// The rise per texel.
    Vec2 Slope(int x, int y) const { return Vec2(At(x + 1, y) - At(x - 1, y), At(x, y + 1) - At(x, y - 1)) / 2.0f; }

    /// Smoothed over about so many texels each way.
    Field Blurred(int radius) const;
    /// Each value replaced by the share of all values that lie below it, so that a threshold picks a known area.
    Field Ranked() const;

private:
    int _side;
    std::vector<float> _values;
};

/// Smooth noise that repeats, with so many features each way; about -1 .. 1 and mostly within half of that.
float TiledNoise(Vec2 place, int features, int seed);
float TiledFractal(Vec2 place, int features, int octaves, int seed, float gain = 0.5f);
/// Two unrelated fractals, for bending the place.
Vec2 TiledSwirl(Vec2 place, int features, int octaves, int seed);
/// The distances, in cells, to the nearest and the second nearest of sites scattered one to a cell.
Vec2 TiledCells(Vec2 place, int cells, int seed);

/// A sum of waves that each fit the square, and the same a quarter of a cycle later. Both have a deviation of 1.
struct WaveTrain {
    Field now;
    Field later;

    /// `cycles` are the fewest and the most across the square; `spread` is radians to either side of +x.
    WaveTrain(int side, Vec2 cycles, float spread, int count, int seed);
};

/// -1 .. 1 as a channel holds it.
template <class T>
T Signed(T value)
{
    return value * 0.5f + 0.5f;
}

}  // namespace Quillmarsh::Forge
