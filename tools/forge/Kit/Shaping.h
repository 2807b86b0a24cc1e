#pragma once

// Small functions for shaping forms and patterns.

#include "Engine/Core/Math.h"

namespace Quillmarsh::Forge {

/// Eases from 0 to 1 as x goes from `from` to `to`, whichever is the greater.
constexpr float Ramp(float from, float to, float x)
{
    return Smoothstep(InverseLerp(from, to, x));
}

/// 1 at x = 0, easing to 0 at `reach` to either side.
inline float Bump(float x, float reach)
{
    return Ramp(reach, 0, std::abs(x));
}

/// Between 0 and 1, with a crest at each whole number.
inline float Wave(float x)
{
    return 0.5f + 0.5f * std::cos(Tau * x);
}

/// Climbs from 0 to 1 between whole numbers, and drops back within the last `drop` of the way.
inline float Saw(float x, float drop)
{
    const float t = Fract(x);
    return t * Ramp(1, 1 - drop, t);
}

/// The lesser of two distances, which joins their solids, with a fillet about `blend` wide.
inline float Join(float a, float b, float blend)
{
    return std::min(a, b) - Square(std::max(blend - std::abs(a - b), 0.0f)) / (4 * blend);
}

/// What two solids have in common, with the edge rounded over about `blend`.
inline float Common(float a, float b, float blend)
{
    return -Join(-a, -b, blend);
}

/// Roughly the distance from an ellipsoid about the origin; negative inside.
inline float Ellipsoid(Vec3 p, Vec3 radii)
{
    const float reach = length(p / radii);
    return reach < 1e-3f ? -radii.y : reach * (reach - 1) / length(p / (radii * radii));
}

/// A colour written as 0xRRGGBB, in gamma space.
constexpr Vec3 Rgb(std::uint32_t hex)
{
    return {(hex >> 16) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f};
}

}  // namespace Quillmarsh::Forge
