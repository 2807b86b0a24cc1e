/*
 * Builds boxes around points or around transformed boxes, and tests them against the planes of a
 * view, which Frustum::Of takes from a matrix.
 */
#include "Engine/Core/Geometry.h"

namespace Quillmarsh::inline Engine {

Bounds Bounds::Around(std::span<const Vec3> points)
{
    if (points.empty()) return {};
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = min(low, point);
        high = max(high, point);
    }
    return Between(low, high);
}

std::array<Vec3, 8> Bounds::Corners() const
{
    std::array<Vec3, 8> corners{};
    // Each bit of the index picks a side on one axis: 5 is high x, low y, high z.
    for (int i = 0; i < 8; ++i)
        corners[i] = centre + extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Absolute columns add up the furthest reach on each axis: a quarter turn about z makes
    // extents (2, 1, 1) into (1, 2, 1).
    return {TransformPoint(matrix, centre),
            abs(Vec3(matrix[0])) * extents.x + abs(Vec3(matrix[1])) * extents.y + abs(Vec3(matrix[2])) * extents.z};
}

Frustum Frustum::Of(const Mat4& worldToClip)
{
    // Gribb and Hartmann: each plane is the matrix's last row plus or minus one of the others.
    const Mat4 rows = transpose(worldToClip);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // Dividing by the normal's length turns the plane's result into a true distance, which
        // Touches compares with the box's reach.
        frustum.planes[i] = plane / length(Vec3(plane));
    }
    return frustum;
}

bool Frustum::Touches(const Bounds& bounds) const
{
    return std::ranges::none_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return dot(normal, bounds.centre) + plane.w < -dot(abs(normal), bounds.extents);
    });
}

}  // namespace Quillmarsh::inline Engine
