/*
 * Derives noise from nothing but a position and a seed, by hashing the whole-number lattice points
 * around the position. Value noise blends the hashed values of those points, while simplex noise
 * adds up what the three corners of a triangle contribute. Neighbours are reached through Step,
 * because signed overflow would be undefined.
 */
#include "Beach/Model/BeachFunction.h"

namespace Quillmarsh::Beach::BeachFunction {
namespace {

constexpr float Diagonal = 0.70710678f;
constexpr Vec2 Grad8[] = {{1, 0},
                          {-1, 0},
                          {0, 1},
                          {0, -1},
                          {Diagonal, Diagonal},
                          {-Diagonal, Diagonal},
                          {Diagonal, -Diagonal},
                          {-Diagonal, -Diagonal}};

/// The next lattice line, wrapping at the end of the integers as it does on the GPU.
int Step(int i, int by = 1)
{
    return static_cast<int>(static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(by));
}

}  // namespace

float Noise1(float x, std::uint32_t seed)
{
    const int i = FloorToInt(x);
    const float a = Unit(Hash2(i, 0, seed));
    const float b = Unit(Hash2(Step(i), 0, seed));
    return (a + Fade(Fract(x)) * (b - a)) * 2 - 1;
}

float Noise2(Vec2 p, std::uint32_t seed)
{
    const int i = FloorToInt(p.x);
    const int j = FloorToInt(p.y);
    const float fx = Fade(Fract(p.x));
    const auto row = [&](int y) {
        const float left = Unit(Hash2(i, y, seed));
        return left + (Unit(Hash2(Step(i), y, seed)) - left) * fx;
    };
    const float r0 = row(j);
    return (r0 + (row(Step(j)) - r0) * Fade(Fract(p.y))) * 2 - 1;
}

float SimplexCorner(Vec2 x, Int2 corner, std::uint32_t seed)
{
    const float t = 0.5f - (x.x * x.x + x.y * x.y);
    // A corner has no effect beyond a squared distance of 0.5. Without this return the fourth
    // power would turn a negative t positive.
    if (t <= 0) return 0;
    const Vec2 g = Grad8[Hash2(corner.x, corner.y, seed) & 7];
    return Square(Square(t)) * (x.x * g.x + x.y * g.y);
}

float Simplex2D(Vec2 v, std::uint32_t seed)
{
    constexpr float Skew = 0.36602542f;
    constexpr float Unskew = 0.21132487f;
    const Vec2 cell = floor(v + (v.x + v.y) * Skew);
    const Vec2 x0 = v - cell + (cell.x + cell.y) * Unskew;
    // The larger offset picks the triangle: (0.3, 0.1) goes by corner (1, 0), and a tie by (0, 1).
    const Int2 middle = x0.x > x0.y ? Int2(1, 0) : Int2(0, 1);
    const int i = ToInt(cell.x);
    const int j = ToInt(cell.y);
    // 0.42264974 is twice Unskew, as the far corner lies one step along both axes.
    return 70 * (SimplexCorner(x0, {i, j}, seed) +
                 SimplexCorner(x0 - Vec2(middle) + Unskew, {Step(i, middle.x), Step(j, middle.y)}, seed) +
                 SimplexCorner(x0 - 1.0f + 0.42264974f, {Step(i), Step(j)}, seed));
}

}  // namespace Quillmarsh::Beach::BeachFunction
