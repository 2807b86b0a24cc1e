#include "Beach/Critters/Birds/SanderlingFlock.h"

#include "Beach/Critters/Shore/Dice.h"
#include "Beach/Critters/Shore/Habitat.h"

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr HourKnot Daylight[] = {{5.5f, 0}, {7, 1}, {18.5f, 1}, {20.5f, 0.2f}, {20.5f, 0}};
constexpr float SecondsPerMetreFlown = 0.125f;
constexpr float ClipFade = 0.15f;  ///< Seconds.

// Metres per second.
constexpr float FlySpeed = 12;
constexpr float TurnsAbove = 0.15f;
constexpr float PecksBelow = 0.2f;
constexpr float RunsAbove = 0.5f;

// Degrees per second.
constexpr float TurnRate = 900;
constexpr float LooksUpRate = 400;

/// The ground point at `s` that lies `up` metres inland of the swash's ragged edge at its lowest.
Vec2 Edge(const BeachParams& b, float s, float up)
{
    return UpTheBeach(b, s, ShoreLine::SwashEdge, up);
}

}  // namespace

float SanderlingFlock::ActivityByHour(float hour)
{
    return AtHour(Daylight, hour);
}

SanderlingFlock::SanderlingFlock(const BeachParams& b, const SanderlingHabits& habits, int cell, float activity)
    : _cell(cell)
{
    const std::uint32_t h = Hash2(cell, 37, b.seed + 1201);
    _s = WellInsideCell(cell, habits.cellLength, Draw(h, 1));
    if (Unit(h) >= habits.flockChance * activity || HeadlandNear(b, _s) > 0.6f) return;

    const int count = RoundToEven(HowMany(habits.flockSize, Draw(h, 2)) * Lerp(0.4f, 1, activity));
    const float spread = Lerp(4.0f, 9.0f, count / 14.0f);
    for (int i = 0; i < count; ++i) {
        Dice dice{Hash2(cell, i, h)};
        Bird& bird = birds.emplace_back();
        bird.along = spread * (dice.Roll() - 0.5f);
        bird.lag = dice.Between(0.12f, 0.6f);
        bird.peck = dice.Between(0, 3);
        bird.stance.yaw = dice.Yaw();
        bird.stance.pos = OnTheGround(b, Edge(b, _s + bird.along, bird.lag));
        bird.stance.fade = ClipFade;
        bird.flyHeight = 0.8f + 0.08f * static_cast<float>(dice.state % 5);
    }
}

void SanderlingFlock::Step(const SanderlingSurroundings& around)
{
    if (birds.empty()) return;
    const float centre = Centre();  // the birds chase where the flock was, so they trail its flight by a frame
    if (!Flying()) Beware(around);
    const float lift = Flying() ? Fly(around.dt) : 0;
    for (Bird& bird : birds)
        Move(bird, centre, lift, around);
}

void SanderlingFlock::Beware(const SanderlingSurroundings& around)
{
    if (distance(around.walker, Edge(around.beach, Centre(), 0.3f)) >= around.habits.flushDistance) return;
    const float metres = Lerp(20.0f, 35.0f, Unit(Hash2(_cell, ToInt(10 * around.swash.time), 5)));
    _flyT = 0;
    _flyFrom = _shift;
    _flyTo = _shift + (Centre() >= AlongShore(around.walker) ? metres : -metres);
}

/// Gives the share of their full height at which the birds are.
float SanderlingFlock::Fly(float dt)
{
    _flyT += dt;
    const float done = Clamp01(_flyT / (SecondsPerMetreFlown * std::abs(_flyTo - _flyFrom)));
    _shift = Lerp(_flyFrom, _flyTo, Smoothstep(done));
    if (done >= 1) _flyT = -1;
    return std::sin(Pi * done);
}

void SanderlingFlock::Move(Bird& bird, float centre, float lift, const SanderlingSurroundings& around) const
{
    const float dt = around.dt;
    const float s = centre + bird.along;
    const float front = around.swash.reach * around.swash.Reach(Fract(around.swash.Phase(s)));
    const bool flying = lift > 0.02f;

    BirdStance& stance = bird.stance;
    const Vec2 from = Flat(stance.pos);
    const Vec2 to =
        MoveTowards(from, Edge(around.beach, s, bird.lag + front), (flying ? FlySpeed : around.habits.runSpeed) * dt);
    const float speed = dt > 0 ? distance(from, to) / dt : 0;
    if (speed > TurnsAbove) stance.yaw = MoveTowardsAngle(stance.yaw, YawOf(to - from), TurnRate * dt);

    const bool pecking = !flying && speed < PecksBelow;
    if (pecking) bird.peck += dt;
    const float pitch = pecking ? 35 * std::max(std::sin(7 * bird.peck), 0.0f) : 0;
    const float bob = Clamp01(speed) * std::abs(std::sin(22 * around.time + 9 * bird.lag)) * 0.006f;

    stance.groundY = Height(around.beach, to);
    stance.pos = AtHeight(to, stance.groundY + (flying ? lift * bird.flyHeight : bob));
    stance.pitch = MoveTowards(stance.pitch, pitch, LooksUpRate * dt);
    stance.grounded = !flying;
    stance.clip = flying ? "flap" : "idle";
    stance.clipSpeed = flying ? 1.8f : speed > RunsAbove ? 3 : 1;
}

}  // namespace Quillmarsh::Beach
