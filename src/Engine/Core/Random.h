#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Quillmarsh::inline Engine {

/// A generator whose sequence is fixed by its seed, the same on every device (O'Neill's PCG32).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [0, 1).
    double NextDouble();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to but not including `high`; `low` when there is nothing between.
    int RangeInt(int low, int high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// Randomness for looks, animation and whatever only this player sees. Main thread only.
namespace Random {

/// The host seeds this from the system; a script or a test may pick the seed.
void Seed(std::uint64_t seed);

float Value();
float Range(float low, float high);
/// Between the two components of `range`.
float Range(Vec2 range);
int RangeInt(int low, int high);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
/// A new 128-bit identifier as 32 lower-case hexadecimal digits.
std::string Identifier();

}  // namespace Random
}  // namespace Quillmarsh::inline Engine
