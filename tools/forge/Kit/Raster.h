#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Forge {

/// Twice a triangle's area; negative when it winds anticlockwise.
inline float ClockwiseArea(Vec2 a, Vec2 b, Vec2 c)
{
    return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y);
}

/// How much each corner counts towards a point; none is negative inside the triangle.
inline Vec3 CornerWeights(Vec2 a, Vec2 b, Vec2 c, Vec2 p)
{
    return Vec3(ClockwiseArea(p, b, c), ClockwiseArea(a, p, c), ClockwiseArea(a, b, p)) / ClockwiseArea(a, b, c);
}

/// Calls visit(index, corner weights) for each cell of a square grid whose middle lies in the triangle. The corners
/// are given in the unit square.
void Rasterise(Vec2 a, Vec2 b, Vec2 c, int side, auto&& visit)
{
    constexpr float Tolerance = -1e-4f;
    if (ClockwiseArea(a, b, c) == 0) return;
    const auto cells = static_cast<float>(side);
    const Int2 first = max(Int2(min(a, min(b, c)) * cells + 0.49f), 0);
    const Int2 last = min(Int2(max(a, max(b, c)) * cells - 0.49f), side - 1);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 weights = CornerWeights(a, b, c, (Vec2(x, y) + 0.5f) / cells);
            if (weights.x >= Tolerance && weights.y >= Tolerance && weights.z >= Tolerance)
                visit(y * side + x, weights);
        }
}

}  // namespace Quillmarsh::Forge
