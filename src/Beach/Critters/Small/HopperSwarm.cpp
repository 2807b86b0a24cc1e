/*
 * Decides when and where hoppers spring up and carries each through its hops. Step turns the
 * walker's pace, the place on the beach and the given activity into a debt of hoppers, spawns one
 * for each whole unit and then advances those that are on. A hopper whose hops have run out keeps
 * its slot, which a later spawn takes over.
 */
#include "Beach/Critters/Small/HopperSwarm.h"

#include "Beach/Critters/Shore/Habitat.h"

#include <utility>

namespace Quillmarsh::Beach {
namespace {

constexpr HourKnot Night[] = {{4.5f, 1}, {6, 0}, {18.5f, 0}, {21, 1}};
constexpr float WalkingPace = 1.1f;  ///< Metres per second.
constexpr float StandingStir = 0.05f;

// Metres.
constexpr float BandEdge = 0.8f;  ///< Over which the band fades in.
constexpr float Leap = 2;         ///< A move of more in one frame is no step.
constexpr float NearestToFeet = 0.25f;

}  // namespace

float HopperSwarm::ActivityByHour(float hour)
{
    return AtHour(Night, hour);
}

void HopperSwarm::Step(const HopperHabits& habits, const BeachParams& b, Vec2 feet, float activity, float dt)
{
    const float moved = distance(feet, std::exchange(_lastFeet, feet));
    const float up = BeachFunction::ShoreDistance(b, feet);
    // Half at the band's edge, full from 0.4 m inside it and none from 0.4 m outside.
    const float inBand = Clamp01(std::min(up - habits.band.x, habits.band.y - up) / BandEdge + 0.5f);
    const float pace = Clamp01(moved / std::max(dt, 1e-4f) / WalkingPace) + StandingStir;
    // Standing still in the band at full activity earns 0.05 * 14 = 0.7 hoppers a second at the
    // default rate.
    if (moved <= Leap) _owed += dt * pace * inBand * habits.rate * activity;
    for (; _owed >= 1; _owed -= 1)
        Spawn(habits, feet);

    for (Hopper& hopper : _hoppers) {
        if (!hopper.On()) continue;
        hopper.time += dt;
        if (hopper.time >= hopper.dur && --hopper.hopsLeft > 0) NextHop(hopper, hopper.to);
    }
}

void HopperSwarm::Spawn(const HopperHabits& habits, Vec2 feet)
{
    const auto idle = std::ranges::find(_hoppers, false, &Hopper::On);
    if (idle == _hoppers.end() && std::ssize(_hoppers) >= habits.maxHoppers) return;
    Hopper& hopper = idle != _hoppers.end() ? *idle : _hoppers.emplace_back();

    const Vec2 direction = _rng.Direction();
    // The square root keeps them from crowding at the feet: a roll of 0.25 already lands half way
    // out.
    const Vec2 start = feet + direction * Lerp(NearestToFeet, habits.radius, std::sqrt(_rng.Roll()));
    hopper.hopsLeft = _rng.Count(1, 3);
    NextHop(hopper, start);
}

void HopperSwarm::NextHop(Hopper& hopper, Vec2 from)
{
    const Vec2 direction = _rng.Direction();
    hopper.from = from;
    hopper.to = from + direction * _rng.Between(0.08f, 0.35f);
    hopper.height = _rng.Between(0.05f, 0.22f);
    hopper.dur = _rng.Between(0.18f, 0.32f);
    hopper.time = 0;
}

}  // namespace Quillmarsh::Beach
