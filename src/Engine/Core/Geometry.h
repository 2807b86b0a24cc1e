#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <span>

namespace Quillmarsh::inline Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Forward;  ///< Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle from its lower left corner. The lower edges are inside it, the upper ones outside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 centre{0};
    Vec3 extents{0};  ///< Half the size.

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    static Bounds Around(std::span<const Vec3> points);

    Vec3 Min() const { return centre - extents; }
    Vec3 Max() const { return centre + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    std::array<Vec3, 8> Corners() const;
    /// The box around this one after it has been carried through a matrix.
    Bounds Transformed(const Mat4& matrix) const;

    void Enclose(Vec3 point) { *this = Between(min(Min(), point), max(Max(), point)); }
    void Enclose(const Bounds& other) { *this = Between(min(Min(), other.Min()), max(Max(), other.Max())); }
};

/// The six planes around what a camera sees: left, right, bottom, top, near, far.
struct Frustum {
    /// (normal, distance); dot(normal, p) + distance is the metres by which p lies inside.
    std::array<Vec4, 6> planes{};

    static Frustum Of(const Mat4& worldToClip);

    /// False only when the box is certainly outside.
    bool Touches(const Bounds& bounds) const;
};

}  // namespace Quillmarsh::inline Engine
