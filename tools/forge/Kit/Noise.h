#pragma once

// Solid noise: functions of a point in space, with features about one unit across. Scale the point to size them, and
// move it to get another pattern.

#include "Engine/Core/Math.h"

namespace Quillmarsh::Forge {

/// A number in [0, 1) that depends on nothing but its arguments.
float Chance(int a, int b = 0, int c = 0);

/// Smooth, about -1 .. 1 and mostly within half of that.
float Noise(Vec3 p);
float Noise(float x, float y, float z = 0.37f);
/// Octaves of `Noise`, each twice as fine as the last and `gain` times as strong.
float Fractal(Vec3 p, int octaves, float gain = 0.5f);
/// Three unrelated `Noise`s, for bending space.
Vec3 Swirl(Vec3 p);

/// Where a point lies among scattered sites, one to a unit cube.
struct Cell {
    float distance = 0;  ///< To the nearest site.
    float border = 0;    ///< How much farther the second nearest is: 0 on the wall between two cells.
    float id = 0;        ///< In [0, 1), the same all over the cell.
    Vec3 offset{0};      ///< From the site to the point.
};

Cell Cells(Vec3 p);

/// Scattered balls of many sizes, in `share` of the unit cubes: 1 at a ball's centre, 0 from its skin outwards.
float Spots(Vec3 p, float share);

}  // namespace Quillmarsh::Forge
