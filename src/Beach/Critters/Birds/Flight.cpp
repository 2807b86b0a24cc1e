#include "Beach/Critters/Birds/Flight.h"

namespace Quillmarsh::Beach {
namespace {

constexpr float Gravity = 9.81f;
constexpr float TightestTurn = 42;  ///< Degrees per second.

// Metres per second.
constexpr float GlideSink = 0.45f;
constexpr float SteepestSink = 1.8f;
constexpr float SteepestClimb = 1.5f;
constexpr float Hurry = 3.5f;  ///< On top of its cruise, when it is far behind.

constexpr float HeightSlack = 1.2f;   ///< Metres that it lets itself sink below its goal.
constexpr float ShortestGait = 1.2f;  ///< Seconds.

float Ease(float from, float to, float seconds, float dt)
{
    return Lerp(from, to, 1 - std::exp(-dt / seconds));
}

}  // namespace

Vec3 Flight::Step(Vec3 position, Vec3 goal, float dt)
{
    const Vec3 gap = goal - position;
    const float lateness = InverseLerp(25, 50, length(Flat(gap)));
    ChooseGait(gap.y, lateness > 0.5f, dt);

    const float turn = Clamp(0.6f * DeltaAngle(_yaw, YawOf(Flat(gap))), -TightestTurn, TightestTurn);
    const float climb = _flapping ? Clamp(0.5f * (gap.y + HeightSlack), -SteepestSink, SteepestClimb)
                                  : Clamp(0.2f * gap.y, -SteepestSink, -GlideSink);
    _turnRate = Ease(_turnRate, turn, 0.6f, dt);
    _climb = Ease(_climb, climb, 0.7f, dt);
    _speed = Ease(_speed, _cruise + Hurry * lateness, 1.5f, dt);
    _yaw = Repeat(_yaw + _turnRate * dt, 360);
    return position + (AngleAxis(_yaw, Up) * Forward * _speed + Up * _climb) * dt;
}

Quat Flight::Attitude() const
{
    // The bank at which the wings' lift both carries the bird and bends its path.
    const float bank = std::atan(_speed * _turnRate * Deg2Rad / Gravity) * Rad2Deg;
    return Euler(-std::atan2(_climb, _speed) * Rad2Deg, _yaw, -bank);
}

void Flight::ChooseGait(float shortfall, bool hurried, float dt)
{
    _gaitTime += dt;
    const bool flap = hurried || shortfall > (_flapping ? 0 : HeightSlack);
    if (flap == _flapping || _gaitTime < ShortestGait) return;
    _flapping = flap;
    _gaitTime = 0;
}

}  // namespace Quillmarsh::Beach
