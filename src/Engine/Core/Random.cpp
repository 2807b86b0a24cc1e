/*
 * Steps a 64-bit state to draw 32-bit numbers, and shapes floats, ranges and points from them.
 * Each draw moves the state on, so adding or reordering draws changes all that follow. The free
 * functions share one generator for values, identifiers have their own, and `Seed` restarts both.
 */
#include "Engine/Core/Random.h"

#include <fmt/core.h>

#include <bit>

namespace Quillmarsh::inline Engine {

SeededRandom::SeededRandom(std::uint64_t seed)
{
    // The seed goes in between two steps, so that it is multiplied through the state before the
    // first draw.
    Next();
    _state += seed;
    Next();
}

std::uint32_t SeededRandom::Next()
{
    const std::uint64_t state = _state;
    _state = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

float SeededRandom::Value()
{
    // 24 bits fit a float exactly, so the largest result stays below 1; all 32 could round up to
    // it.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

double SeededRandom::NextDouble()
{
    return Next() * 0x1p-32;
}

int SeededRandom::RangeInt(int low, int high)
{
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // The count fits 32 bits, so the product fits 64. From 10 to 16, a draw of 0x80000000 gives 10
    // + 3 = 13.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec2 SeededRandom::InsideUnitCircle()
{
    const float angle = Range(0, Tau);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 SeededRandom::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 SeededRandom::OnUnitSphere()
{
    // Equal slices of height cover equal areas of a sphere, so an even height spreads points
    // evenly.
    const float y = Range(-1, 1);
    const float angle = Range(0, Tau);
    return AtHeight(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - y * y), y);
}

namespace Random {
namespace {

SeededRandom s_values;
/// Apart from the values, so that an identifier does not depend on how much has been animated before it.
SeededRandom s_identifiers;

}  // namespace

void Seed(std::uint64_t seed)
{
    s_values = SeededRandom(seed);
    s_identifiers = SeededRandom(~seed);
}

float Value()
{
    return s_values.Value();
}

float Range(float low, float high)
{
    return s_values.Range(low, high);
}

float Range(Vec2 range)
{
    return s_values.Range(range.x, range.y);
}

int RangeInt(int low, int high)
{
    return s_values.RangeInt(low, high);
}

Vec2 InsideUnitCircle()
{
    return s_values.InsideUnitCircle();
}

Vec3 InsideUnitSphere()
{
    return s_values.InsideUnitSphere();
}

Vec3 OnUnitSphere()
{
    return s_values.OnUnitSphere();
}

std::string Identifier()
{
    std::string digits;
    for (int word = 0; word < 4; ++word)
        digits += fmt::format("{:08x}", s_identifiers.Next());
    return digits;
}

}  // namespace Random
}  // namespace Quillmarsh::inline Engine
