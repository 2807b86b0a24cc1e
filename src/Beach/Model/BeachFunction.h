#pragma once

#include "Beach/Model/BeachParams.h"

/// The endless beach, as pure functions of its parameters and a place. There is no stored terrain.
///
/// A ground point p is world (x, z). Its along-shore coordinate is s; heights are metres above still water. Every
/// device must get the same bits, and Beach/Shape.glsl the same beach, so the order of operations is binding. Only
/// the functions that follow the tide read `TideLevel`; the others are safe on any thread.
///
/// Each use of the beach's seed adds a salt of its own. Taken are 11, 23, 37, 53 to 55, 61 and 71 (the shape),
/// 91 (rock), 131 (finds), 401 (swash creatures), 733 (crabs), 977 (gulls), 1201 (sanderlings) and 2203 (signs).
namespace Quillmarsh::Beach::BeachFunction {

/// The shore's axes. They are not quite of unit length, and are used as they stand.
inline constexpr Vec2 Along{0.34f, 0.94f};
inline constexpr Vec2 Sea{0.94f, -0.34f};
inline constexpr float AlongLag = 0.008f;  ///< Swash cycles per metre along the shore.
inline constexpr float SeaOffset = 1;      ///< From the along-shore axis to the water line of a straight coast.
inline constexpr float Seabed = -0.6f;     ///< The lowest ground.

/// The water's present level; the day driver writes it every frame.
inline float TideLevel = 0;

constexpr float AlongShore(Vec2 p)
{
    return p.x * Along.x + p.y * Along.y;
}

/// The PCG hash (Jarzynski and Olano, "Hash functions for GPU rendering").
constexpr std::uint32_t Pcg(std::uint32_t v)
{
    v = v * 747796405u + 2891336453u;
    v = (v ^ (v >> ((v >> 28) + 4))) * 277803737u;
    return v ^ (v >> 22);
}

constexpr std::uint32_t Hash2(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return Pcg(static_cast<std::uint32_t>(x) ^ Pcg(static_cast<std::uint32_t>(y) ^ Pcg(seed)));
}

/// A hash as a value in [0, 1).
constexpr float Unit(std::uint32_t h)
{
    return static_cast<float>(h & 0xFFFFFF) * 0x1p-24f;
}

/// The nth further value in [0, 1) drawn from one hash.
constexpr float Draw(std::uint32_t h, std::uint32_t n)
{
    return Unit(Pcg(h + n));
}

constexpr float Fade(float t)
{
    return t * t * t * (t * (6 * t - 15) + 10);
}

/// Value noise in [-1, 1).
float Noise1(float x, std::uint32_t seed);
float Noise2(Vec2 p, std::uint32_t seed);
float SimplexCorner(Vec2 x, Int2 corner, std::uint32_t seed);
/// Roughly in [-1, 1].
float Simplex2D(Vec2 v, std::uint32_t seed);

/// The headland that a cell of the shore would hold.
struct HeadlandSite {
    bool exists;
    float c;  ///< Its centre's along-shore coordinate.
    float reach;
    float halfLen;
};

/// A point as the shore sees it.
struct ShoreFrame {
    float s;
    float seaward;  ///< Metres across the coast line; negative up the beach.
};

HeadlandSite Headland(const BeachParams& b, std::int32_t cell);
/// Metres by which the headlands push the coast out to sea.
float HeadlandBulge(const BeachParams& b, float s);
/// 1 at a headland's centre, falling to 0.
float HeadlandNear(const BeachParams& b, float s);
/// The coast line's seaward offset; 0 at s = 0 whatever the seed.
float CoastOffset(const BeachParams& b, float s);
ShoreFrame Frame(const BeachParams& b, Vec2 p);
/// From 0, pure sand, to 1, pure pebbles.
float Sediment(const BeachParams& b, float s);
float Slope(const BeachParams& b, float s);
/// Small relief in [-0.5, 0.5), before scaling.
float Undulation(const BeachParams& b, Vec2 p);
float Height(const BeachParams& b, Vec2 p);

/// Metres up the beach from the still-water line; negative under water.
float ShoreDistance(const BeachParams& b, Vec2 p);
/// Metres up the beach from the present tide line.
float WaterDistance(const BeachParams& b, Vec2 p);
/// How far the swash's edge strays from a straight line, in metres; the same on every beach.
float ShoreIrregular(Vec2 p);
/// Metres up the beach from the swash's ragged edge.
float SwashDistance(const BeachParams& b, Vec2 p);
/// The point at s on the present tide line, or without `tide` on the still-water line.
Vec2 WaterlinePoint(const BeachParams& b, float s, bool tide);

}  // namespace Quillmarsh::Beach::BeachFunction
