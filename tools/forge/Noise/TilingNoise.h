#pragma once

#include "Engine/Core/Math.h"

/// Noises over the unit square that join up at its edges. `cells` is how many features span the square.
namespace Quillmarsh::Forge::TilingNoise {

/// The distances from a point to the nearest two of a set of scattered points, in cells.
struct Nearest {
    float first = 9;
    float second = 9;
    float id = 0;  ///< Of the nearest, from 0 to 1.
};

/// From 0 to 1, unrelated from cell to cell.
float White(Int2 cell, int cells, int seed);
/// Gradient noise in octaves, each `gain` times as strong as the last; mostly within -1 to 1.
float Fractal(Vec2 p, int cells, int octaves, int seed, float gain = 0.5f);
/// `p` pushed about by up to some `reach`.
Vec2 Warp(Vec2 p, int cells, float reach, int seed);
Nearest Cells(Vec2 p, int cells, int seed);
/// Round heaps upon round heaps, with creases between them; about 0 to 1.
float Billows(Vec2 p, int cells, int octaves, int seed, float gain = 0.5f);

}  // namespace Quillmarsh::Forge::TilingNoise
