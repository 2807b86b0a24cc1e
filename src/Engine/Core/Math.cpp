/*
 * Builds, splits and compares rotations, in degrees where glm takes radians. The builders pass
 * directions through `Normalized`, which makes one that is too short zero, so a missing direction
 * ends in no rotation or a substitute axis. No function keeps state.
 */
#include "Engine/Core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Quillmarsh::inline Engine {
namespace {

Vec3 AnyPerpendicular(Vec3 direction)
{
    // Up will not do for a steep direction: with the two nearly parallel, the cross product
    // shrinks towards zero.
    return Normalized(cross(std::abs(direction.y) < 0.9f ? Up : Forward, direction));
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quat Euler(float pitch, float yaw, float roll)
{
    return glm::angleAxis(yaw * Deg2Rad, Up) * glm::angleAxis(pitch * Deg2Rad, Right) *
           glm::angleAxis(roll * Deg2Rad, Forward);
}

Vec3 EulerAngles(Quat rotation)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = length(Flat(forward));
    // `level` is never negative, so pitch stays within -90 .. 90: Euler(120, 0, 0) comes back as
    // pitch 60 with half turns of yaw and roll.
    const float pitch = std::atan2(-forward.y, level) * Rad2Deg;
    // Looking straight up or down, yaw and roll are one turn; it is counted as yaw.
    if (level < 1e-4f) return {pitch, std::atan2(-axes[0].z, axes[0].x) * Rad2Deg, 0};
    return {pitch, YawOf(Flat(forward)), std::atan2(axes[0].y, axes[1].y) * Rad2Deg};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(cross(up, z));
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::quat_cast(Mat3(x, cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = dot(a, b);
    // Opposite directions leave no cross product to serve as the axis, so any perpendicular one
    // does.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // The half-angle quaternion before scaling: at 90 degrees, (1, axis) normalizes to cos 45 and
    // sin 45.
    return normalize(Quat(1 + cosine, cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b)
{
    // A quaternion and its negative are the same rotation.
    const float cosine = std::abs(dot(a, b));
    return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * Rad2Deg;
}

float AngleBetween(Vec3 a, Vec3 b)
{
    return std::atan2(length(cross(a, b)), dot(a, b)) * Rad2Deg;
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Quillmarsh::inline Engine
