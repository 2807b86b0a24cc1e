#include "Beach/Critters/Crabs/CrabMind.h"

#include "Beach/Critters/Shore/Habitat.h"

namespace Quillmarsh::Beach {
namespace {

using namespace BeachFunction;

constexpr int BurrowsPerCell = 3;
constexpr HourKnot NightAndDusk[] = {{5, 0.85f}, {7.5f, 0.25f}, {9, 0.03f}, {17.5f, 0.03f}, {20.5f, 0.85f}};

// In alert distances.
constexpr float SafeToComeOut = 1.6f;
constexpr float SafeToRelax = 1.3f;
constexpr float BoltsWhenApproached = 0.85f;

// Seconds.
constexpr float LooksAgainAfter = 4;
constexpr float LeastAlertTime = 3;
constexpr float DiveTime = 0.3f;

// Degrees per second.
constexpr float StrollingTurn = 180;
constexpr float AlertTurn = 400;
constexpr float SprintingTurn = 720;

bool ComesAt(const Intruder& walker, Vec2 crab)
{
    const Vec2 gap = crab - walker.at;
    return walker.speed > 0.4f && dot(walker.velocity, gap) > 0.3f * walker.speed * length(gap);
}

}  // namespace

std::vector<CrabMind> CrabMind::MakeCell(const BeachParams& b, const CrabHabits& habits, int cell)
{
    std::vector<CrabMind> crabs;
    for (int slot = 0; slot < BurrowsPerCell; ++slot) {
        const std::uint32_t h = Hash2(cell, slot + 50, b.seed + 733);
        const float s = (static_cast<float>(cell) + Draw(h, 1)) * habits.cellLength;
        if (Unit(h) > habits.burrowChance * (slot == 0 ? 1 : 0.5f) || HeadlandNear(b, s) > 0.5f) continue;
        const float up = Lerp(habits.burrowBand.x, habits.burrowBand.y, Draw(h, 2));
        crabs.emplace_back(OnTheGround(b, UpTheBeach(b, s, ShoreLine::StillWater, up)), h);
    }
    return crabs;
}

float CrabMind::ActivityByHour(float hour)
{
    return AtHour(NightAndDusk, hour);
}

CrabMind::CrabMind(Vec3 burrow, std::uint32_t hash)
    : hole(burrow), holeYaw(Draw(hash, 3) * 360), pos(Flat(burrow)), _rng{Pcg(hash + 4)}, _timer(Draw(hash, 5) * 10)
{}

void CrabMind::Decide(const CrabHabits& habits, float activity, bool immediate)
{
    if (_rng.Roll() >= activity) {
        _timer = _rng.Between(habits.hideTime);
        return;
    }
    const bool timid = activity < 0.3f;
    const Vec2 strayed = _rng.Within(timid ? 0.3f : habits.wander);
    state = State::Out;
    pos = Flat(hole) + (immediate ? strayed : Vec2(0));
    yaw = _rng.Yaw();
    _nextAct = 0;
    _walking = false;
}

void CrabMind::Step(const CrabHabits& habits, const Intruder& walker, float activity, float dt)
{
    switch (state) {
    case State::Hidden: return Hide(habits, walker, activity, dt);
    case State::Out: return Potter(habits, walker, dt);
    case State::Alert: return Watch(habits, walker, dt);
    case State::Flee: return Flee(habits, dt);
    case State::Diving: return Dive(habits, dt);
    }
}

float CrabMind::Appear()
{
    Play("Breath", 1);
    return 2 * _rng.Roll();
}

void CrabMind::Hide(const CrabHabits& habits, const Intruder& walker, float activity, float dt)
{
    _timer -= dt;
    if (_timer > 0) return;
    if (distance(walker.at, pos) > SafeToComeOut * habits.alertDistance)
        Decide(habits, activity, false);
    else
        _timer = LooksAgainAfter;
}

void CrabMind::Potter(const CrabHabits& habits, const Intruder& walker, float dt)
{
    if (distance(walker.at, pos) < habits.alertDistance) {
        state = State::Alert;
        _timer = 0;
        _walking = false;
    } else if (!_walking) {
        _nextAct -= dt;
        if (_nextAct <= 0) ChooseAct(habits);
    } else if (distance(pos, _walkTo) < 0.02f) {
        _walking = false;
        _nextAct = 0;
    } else {
        Scuttle(_walkTo, WalkSpeed, StrollingTurn, dt);
    }
}

void CrabMind::ChooseAct(const CrabHabits& habits)
{
    const float whim = _rng.Roll();
    if (whim < 0.35f) {
        _walkTo = Flat(hole) + _rng.Within(habits.wander);
        _walking = true;
    } else {
        Play(whim < 0.6f ? "Breath" : whim < 0.8f ? "Look" : "Eat", 1);
        _nextAct = _rng.Between(2, 6);
    }
}

void CrabMind::Watch(const CrabHabits& habits, const Intruder& walker, float dt)
{
    _timer += dt;
    yaw = MoveTowardsAngle(yaw, YawOf(walker.at - pos) + 90, AlertTurn * dt);
    Play("Breath", 0.5f);

    const float gap = distance(walker.at, pos);
    if (gap < habits.fleeDistance || (ComesAt(walker, pos) && gap < BoltsWhenApproached * habits.alertDistance))
        state = State::Flee;
    else if (gap > SafeToRelax * habits.alertDistance && _timer > LeastAlertTime)
        state = State::Out;
}

void CrabMind::Flee(const CrabHabits& habits, float dt)
{
    if (distance(pos, Flat(hole)) < 0.05f) {
        state = State::Diving;
        dive = 0;
    } else {
        Scuttle(Flat(hole), habits.sprintSpeed, SprintingTurn, dt);
    }
}

void CrabMind::Dive(const CrabHabits& habits, float dt)
{
    dive += dt / DiveTime;
    Play("WalkLeft", 4);
    if (dive < 1) return;
    state = State::Hidden;
    _timer = _rng.Between(habits.hideTime);
}

void CrabMind::Scuttle(Vec2 goal, float speed, float turnRate, float dt)
{
    // Sideways, leading with whichever side needs the smaller turn.
    const float heading = YawOf(goal - pos);
    const bool leftFirst = std::abs(DeltaAngle(yaw, heading - 90)) > std::abs(DeltaAngle(yaw, heading + 90));
    yaw = MoveTowardsAngle(yaw, leftFirst ? heading + 90 : heading - 90, turnRate * dt);
    pos = MoveTowards(pos, goal, speed * dt);
    Play(leftFirst ? "WalkLeft" : "WalkRight", speed / WalkSpeed);
}

void CrabMind::Play(std::string_view wanted, float speed)
{
    anim = wanted;
    animSpeed = speed;
}

}  // namespace Quillmarsh::Beach
