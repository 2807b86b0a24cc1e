#pragma once

#include "Engine/Core/Color.h"
#include "Kit/Shaping.h"

#include <iterator>
#include <vector>

// The smooth curves that bodies, markings and movements are drawn with.
namespace Quillmarsh::Forge {

/// One column of a table as a Catmull-Rom spline; `row` counts from 0 and may lie between two.
template <class Rows, class Row, class Value>
Value Spline(const Rows& rows, Value Row::* column, float row)
{
    const int last = static_cast<int>(std::size(rows)) - 1;
    const int i = std::clamp(FloorToInt(row), 0, last - 1);
    const float t = row - static_cast<float>(i);
    const Value b = rows[i].*column;
    const Value c = rows[i + 1].*column;
    const Value a = i > 0 ? rows[i - 1].*column : b * 2.0f - c;
    const Value d = i + 1 < last ? rows[i + 2].*column : c * 2.0f - b;
    return b + ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * t) * t) * (t / 2);
}

/// 1 at `centre`, easing to 0 at `reach` from it.
inline float Bump(float centre, float reach, float x)
{
    return Ramp(reach, 0, std::abs(x - centre));
}

/// 1 inside an ellipse and 0 outside, with an edge that is `soft` of its radius wide.
inline float Blot(Vec2 centre, Vec2 radii, Vec2 p, float soft = 0.3f)
{
    return Ramp(1 + soft / 2, 1 - soft / 2, length((p - centre) / radii));
}

/// A sine that takes one unit of `cycles` to repeat.
inline float Sine(float cycles)
{
    return std::sin(Tau * cycles);
}

/// A value that is taken up at `at` and then held.
struct Hold {
    float at;
    float value;
};

/// From 0 through each of the values in turn, taking `ease` to get to each.
inline float Holds(std::initializer_list<Hold> holds, float ease, float t)
{
    float value = 0;
    for (const Hold& hold : holds)
        value = Lerp(value, hold.value, Ramp(hold.at, hold.at + ease, t));
    return value;
}

/// Where a walking foot is: x from +1 (set down) to -1 (picked up), y from 0 to 1 above the ground. It is on the
/// ground, moving evenly, for the share `stance` of the cycle.
inline Vec2 Footfall(float cycles, float stance)
{
    const float t = Fract(cycles);
    if (t < stance) return {1 - 2 * t / stance, 0};
    const float swing = InverseLerp(stance, 1, t);
    return {2 * Smoothstep(swing) - 1, std::sin(Pi * swing)};
}

/// The right-hand point for a side of 1, its mirror image for -1.
constexpr Vec3 OnSide(float side, Vec3 point)
{
    return {side * point.x, point.y, point.z};
}

}  // namespace Quillmarsh::Forge
