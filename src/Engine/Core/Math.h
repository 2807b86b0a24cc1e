#pragma once

// The engine's small vocabulary of numbers, vectors and rotations.
//
// Space is left-handed: x right, y up, z forward. Angles are degrees. Yaw 0 faces +z, yaw 90 faces +x, and a
// positive pitch looks down. In a product of rotations a * b, b applies first. glm's own functions (dot, cross,
// length, distance, inverse, mix) are found through their arguments.

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Quillmarsh::inline Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265f;
inline constexpr float Tau = 2 * Pi;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// The one conversion from floating point to integer: cuts off the fraction, gives 0 for NaN and saturates at
/// the ends, where a cast would be undefined.
template <std::integral Int = int, std::floating_point Float>
constexpr Int ToInt(Float x)
{
    using Limits = std::numeric_limits<Int>;
    if (x >= static_cast<Float>(Limits::max())) return Limits::max();
    if (x > static_cast<Float>(Limits::min())) return static_cast<Int>(x);
    return x <= static_cast<Float>(Limits::min()) ? Limits::min() : 0;
}

template <std::integral Int = int>
Int FloorToInt(std::floating_point auto x)
{
    return ToInt<Int>(std::floor(x));
}

template <std::integral Int = int>
Int CeilToInt(std::floating_point auto x)
{
    return ToInt<Int>(std::ceil(x));
}

/// The nearest integer; halves go to the even one.
template <std::integral Int = int>
Int RoundToEven(std::floating_point auto x)
{
    return ToInt<Int>(std::nearbyint(x));
}

/// The remainder in 0 .. n - 1, also for a negative x.
constexpr int Mod(int x, int n)
{
    return (x % n + n) % n;
}

constexpr float Square(float x)
{
    return x * x;
}

constexpr float Clamp(float x, float low, float high)
{
    return x < low ? low : x > high ? high : x;
}

constexpr float Clamp01(float x)
{
    return Clamp(x, 0, 1);
}

/// From a to b as t goes from 0 to 1; t is clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

/// Where x lies between a (0) and b (1), clamped; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float x)
{
    return a == b ? 0 : Clamp01((x - a) / (b - a));
}

/// Eases from 0 to 1 as t does; t is clamped.
constexpr float Smoothstep(float t)
{
    const float c = Clamp01(t);
    return c * c * (3 - 2 * c);
}

template <std::floating_point Float>
Float Fract(Float x)
{
    return x - std::floor(x);
}

/// x wrapped into 0 .. length.
inline float Repeat(float x, float length)
{
    return Clamp(x - length * std::floor(x / length), 0, length);
}

/// The shortest signed turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

inline float MoveTowardsAngle(float from, float to, float maxStep)
{
    return from + MoveTowards(0.0f, DeltaAngle(from, to), maxStep);
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep)
{
    const float gap = distance(from, to);
    return gap <= maxStep || gap == 0 ? to : from + (to - from) / gap * maxStep;
}

/// v at unit length, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v)
{
    const float size = length(v);
    return size > 1e-5f ? v / size : glm::vec<N, float>(0);
}

template <glm::length_t N>
bool IsFinite(glm::vec<N, float> v)
{
    for (glm::length_t i = 0; i < N; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

/// The ground point (x, z) under a world point.
constexpr Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

/// The world point at a height over a ground point.
constexpr Vec3 AtHeight(Vec2 ground, float y)
{
    return {ground.x, y, ground.y};
}

/// The yaw that faces along a ground direction.
inline float YawOf(Vec2 direction)
{
    return std::atan2(direction.x, direction.y) * Rad2Deg;
}

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
/// The (pitch, yaw, roll) that `Euler` turns into this rotation, each in -180 .. 180.
Vec3 EulerAngles(Quat rotation);
/// Points +z along `forward`, with +y as near to `up` as that allows.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; t is clamped.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);
float AngleBetween(Vec3 a, Vec3 b);

/// Scales, then rotates, then moves.
Mat4 Trs(Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return matrix * Vec4(point, 1);
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector)
{
    return matrix * Vec4(vector, 0);
}

}  // namespace Quillmarsh::inline Engine
