#pragma once

#include "Beach/Model/BeachFunction.h"

namespace Quillmarsh::Beach {

/// The ground direction at an angle in radians from +x towards +z.
inline Vec2 DirectionAt(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

/// An animal's own random numbers. Seeded from its cell's hash, they are the same on every device, as long as they
/// are drawn in the same order: never roll twice among the arguments of one call or operator.
struct Dice {
    std::uint32_t state = 0;

    /// In [0, 1).
    float Roll()
    {
        state = BeachFunction::Pcg(state);
        return BeachFunction::Unit(state);
    }

    float Between(float low, float high) { return Lerp(low, high, Roll()); }
    float Between(Vec2 range) { return Between(range.x, range.y); }
    /// One of `count` whole numbers from `least` on.
    int Count(int least, int count) { return least + ToInt(Roll() * static_cast<float>(count)); }
    /// Degrees.
    float Yaw() { return Roll() * 360; }
    Vec2 Direction() { return DirectionAt(Tau * Roll()); }

    /// Evenly over a disc.
    Vec2 Within(float radius)
    {
        const Vec2 direction = Direction();
        return direction * (radius * std::sqrt(Roll()));
    }
};

}  // namespace Quillmarsh::Beach
