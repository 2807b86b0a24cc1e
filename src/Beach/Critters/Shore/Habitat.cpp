/*
 * Finds places by their distance up the beach and values by the hour of the day. Points are moved
 * across the shore in repeated corrections, and day curves are read by interpolating between
 * knots.
 */
#include "Beach/Critters/Shore/Habitat.h"

namespace Quillmarsh::Beach {
namespace {

float DistanceFrom(const BeachParams& b, ShoreLine line, Vec2 p)
{
    switch (line) {
    case ShoreLine::StillWater: return BeachFunction::ShoreDistance(b, p);
    case ShoreLine::Tide: return BeachFunction::WaterDistance(b, p);
    case ShoreLine::SwashEdge: return BeachFunction::SwashDistance(b, p);
    }
    return 0;
}

}  // namespace

Vec2 MoveUpTheBeach(const BeachParams& b, Vec2 p, ShoreLine line, float up, int steps)
{
    // Each step corrects what is still missing: at 3 metres with `up` at 5, the point moves 2
    // metres against `Sea`.
    for (int step = 0; step < steps; ++step)
        p -= BeachFunction::Sea * (up - DistanceFrom(b, line, p));
    return p;
}

Vec2 UpTheBeach(const BeachParams& b, float s, ShoreLine line, float up, int steps)
{
    return MoveUpTheBeach(b, BeachFunction::WaterlinePoint(b, s, line != ShoreLine::StillWater), line, up, steps);
}

// The curve needs at least one knot, in order of hour. Between {6, 0} and {8, 1}, hour 7 gives
// 0.5. At the very hour of a jump the later knot counts.
float AtHour(std::span<const HourKnot> curve, float hour)
{
    const auto next = std::ranges::upper_bound(curve, hour, {}, &HourKnot::hour);
    if (next == curve.begin()) return next->value;
    const HourKnot last = next[-1];
    return next == curve.end() ? last.value : Lerp(last.value, next->value, InverseLerp(last.hour, next->hour, hour));
}

}  // namespace Quillmarsh::Beach
