/*
 * Works out the ground's height, and from it the distances to the water, for a single point.
 * Headlands and two sizes of bay make the coast line, Frame measures the point against it, and the
 * sediment sets the slope; Height joins these. The distances divide a height by the slope, and
 * WaterlinePoint applies them repeatedly to home in on the water's edge.
 */
#include "Beach/Model/BeachFunction.h"

namespace Quillmarsh::Beach::BeachFunction {
namespace {

/// Calls visit(site, q) for the headlands of the cells around s, with q the distance in half-lengths.
void ForEachHeadlandAround(const BeachParams& b, float s, auto&& visit)
{
    if (b.headlandChance <= 0) return;
    // Centres keep to the middle half of their cells, so a headland two cells away is at least
    // 1.25 spacings off and can be left out. The 64 bits keep n + 1 from overflowing.
    const std::int64_t n = FloorToInt(s / b.headlandSpacing);
    for (std::int64_t cell = n - 1; cell <= n + 1; ++cell)
        if (const HeadlandSite site = Headland(b, static_cast<std::int32_t>(cell)); site.exists)
            visit(site, (s - site.c) / site.halfLen);
}

/// In double precision, so that maths libraries which differ in the last bit narrow to the same float.
float Exp(float x)
{
    return static_cast<float>(std::exp(static_cast<double>(x)));
}

}  // namespace

HeadlandSite Headland(const BeachParams& b, std::int32_t cell)
{
    const std::uint32_t h = Hash2(cell, 3, b.seed + 71);
    const float c = b.headlandSpacing * ((static_cast<float>(cell) + 0.25f) + Draw(h, 1) * 0.5f);
    const float reach = b.headlandReach * (Draw(h, 2) * 0.55f + 0.45f);
    const float halfLen = b.headlandHalfLength * (Draw(h, 3) * 0.35000002f + 0.65f);
    // At s = 0 this leaves q beyond 3, where the bulge is under e^-18 of the reach.
    const bool clearOfTheStart = std::abs(c) > 3 * halfLen + 100;
    return {b.headlandChance > Unit(h) && clearOfTheStart, c, reach, halfLen};
}

float HeadlandBulge(const BeachParams& b, float s)
{
    float bulge = 0;
    ForEachHeadlandAround(b, s, [&](const HeadlandSite& site, float q) { bulge += site.reach * Exp(-2 * q * q); });
    return bulge;
}

float HeadlandNear(const BeachParams& b, float s)
{
    float near = 0;
    // Takes the largest where the bulge takes the sum, so overlapping headlands never exceed 1.
    ForEachHeadlandAround(b, s, [&](const HeadlandSite&, float q) { near = std::max(near, Exp(-3 * q * q)); });
    return near;
}

float CoastOffset(const BeachParams& b, float s)
{
    const float longBays = Noise1(s / b.coastWavelength, b.seed + 11) - Noise1(0, b.seed + 11);
    const float shortBays = Noise1(s / b.coastWavelength2, b.seed + 23) - Noise1(0, b.seed + 23);
    return HeadlandBulge(b, s) + (b.coastAmplitude * longBays + b.coastAmplitude2 * shortBays);
}

ShoreFrame Frame(const BeachParams& b, Vec2 p)
{
    const float s = AlongShore(p);
    // The coast's gradient, taken over one metre. Dividing by the root turns a distance along Sea
    // into one square to the coast: at gradient 1, 10 m become 7.07 m.
    const float slant = CoastOffset(b, s + 0.5f) - CoastOffset(b, s - 0.5f);
    return {s, (p.x * Sea.x + p.y * Sea.y - SeaOffset - CoastOffset(b, s)) / std::sqrt(slant * slant + 1)};
}

float Sediment(const BeachParams& b, float s)
{
    const float noise = Noise1(s / b.sedimentWavelength + 0.5f, b.seed + 37);
    const float byHeadland = Smoothstep((HeadlandNear(b, s) - 0.25f) * 2);
    const float awayFromTheStart = Smoothstep((std::abs(s) - 20) / 60);
    // Noise rescaled to 0..1 gives sand up to 0.55 and pure pebbles from 0.85. The start stays
    // sandy within 20 m unless a headland is near.
    return std::max(byHeadland, awayFromTheStart * Smoothstep((noise * 0.5f + 0.5f - 0.55f) / 0.3f));
}

float Slope(const BeachParams& b, float s)
{
    return b.sandySlope + (b.pebblySlope - b.sandySlope) * Sediment(b, s);
}

float Undulation(const BeachParams& b, Vec2 p)
{
    const float sum = Noise2(p * 0.18f, b.seed + 53) * 0.5f + 0.5f * (Noise2(p * 0.36f, b.seed + 54) * 0.5f) +
                      0.25f * (Noise2(p * 0.72f, b.seed + 55) * 0.5f);
    // The weights add up to 0.875, so this division brings the sum to half a unit either way.
    return sum / 1.75f;
}

float Height(const BeachParams& b, Vec2 p)
{
    constexpr float BeachTop = 1.2f;
    const auto [s, d] = Frame(b, p);
    const float berm = 0.05f * Smoothstep((d + 2.5f) * -0.5f);
    const float plane = 0.08f * Undulation(b, p) - Slope(b, s) * d + berm;
    const float dunes = 0.8f * (Noise2(p * 0.02f, b.seed + 61) * 0.5f + 0.5f) * Smoothstep((d + 20) / -40);
    // The cap comes before the dunes, which can therefore rise above BeachTop; they begin 20 m up
    // the beach and are full at 60 m. The seabed limit comes last.
    return std::max(std::min(plane, BeachTop) + dunes, Seabed);
}

float ShoreDistance(const BeachParams& b, Vec2 p)
{
    return Height(b, p) / Slope(b, AlongShore(p));
}

float WaterDistance(const BeachParams& b, Vec2 p)
{
    return (Height(b, p) - TideLevel) / Slope(b, AlongShore(p));
}

float ShoreIrregular(Vec2 p)
{
    constexpr std::uint32_t Seed = 977;
    return 0.35f * Simplex2D(p * 0.35f, Seed) + 0.12f * Simplex2D(p * 1.3f, Seed);
}

float SwashDistance(const BeachParams& b, Vec2 p)
{
    return WaterDistance(b, p) + ShoreIrregular(p);
}

Vec2 WaterlinePoint(const BeachParams& b, float s, bool tide)
{
    Vec2 p = Along * s + Sea * (CoastOffset(b, s) + SeaOffset);
    // Dry ground gives a positive distance and moves p seaward, flooded ground moves it back. Sea
    // is perpendicular to Along, so s stays put.
    for (int correction = 0; correction < 3; ++correction)
        p += Sea * (tide ? WaterDistance(b, p) : ShoreDistance(b, p));
    return p;
}

}  // namespace Quillmarsh::Beach::BeachFunction
