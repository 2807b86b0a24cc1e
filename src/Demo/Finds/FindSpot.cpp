/*
 * Converts between distances along and up the beach and places where finds can lie. `PointInZone`
 * picks a distance inland for a zone and passes it to `PointInland`, while `ZoneAt` goes the other
 * way, from a distance to a zone.
 */
#include "Demo/Finds/FindSpot.h"

#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Beach/Scenery/EndlessHeadlands.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Beach;

constexpr float WetSandWidth = 1.9f;
constexpr float RockMargin = 1.5f;

float MetresInland(FindZone zone, float across, float slope, Vec2 wrack)
{
    // Dividing a height by the slope gives a distance along the ground, so the slope must not be
    // zero. A rise of 0.5 m at a slope of 0.1 takes 5 m.
    const float highWater = WorldClock::TideRange / slope;
    switch (zone) {
    case FindZone::Dry: return highWater + 0.6f + 4.9f * across;
    case FindZone::Wet: return 0.3f + 1.5f * across;
    case FindZone::Wrack: return highWater + wrack.x + (wrack.y - wrack.x) * across;
    case FindZone::Shallows: break;
    }
    const float depth = 0.08f + 0.3f * across;
    // Negative, as it lies seawards of the waterline: 0.23 m of depth at a slope of 0.1 is 2.3 m
    // out.
    return -depth / slope;
}

}  // namespace

FindSpot FindSpot::OnBeach(const BeachParams& beach, Vec2 point, float yaw)
{
    return {AtHeight(point, BeachFunction::Height(beach, point)), yaw, BeachFunction::ShoreDistance(beach, point)};
}

FindZone ZoneAt(float shoreDistance)
{
    // A distance of exactly 0 counts as wet, and 1.9 as dry.
    return shoreDistance < 0 ? FindZone::Shallows : shoreDistance < WetSandWidth ? FindZone::Wet : FindZone::Dry;
}

Vec2 PointInland(const BeachParams& beach, float s, float inland)
{
    return BeachFunction::WaterlinePoint(beach, s, false) - BeachFunction::Sea * inland;
}

Vec2 PointInZone(const BeachParams& beach, float s, FindZone zone, float across, Vec2 wrackAboveHighWater)
{
    const float slope = BeachFunction::Slope(beach, s);
    return PointInland(beach, s, MetresInland(zone, Clamp01(across), slope, wrackAboveHighWater));
}

bool AmongRocks(const BeachParams& beach, Vec2 point)
{
    return EndlessHeadlands::InRock(beach, point, RockMargin);
}

}  // namespace Quillmarsh::Demo
