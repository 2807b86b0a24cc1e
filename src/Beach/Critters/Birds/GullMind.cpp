/*
 * Runs one gull as a small state machine. Step first lets Beware react to the walker, which can
 * switch the state, then runs the state's method unless the gull was startled, and ends in
 * TakeStance, which settles the height and turns the result into what the rig shows. The state
 * methods set `pos` and `yaw`, while the shown angles trail behind at limited rates. Chance comes
 * from the gull's own dice, seeded in the constructor.
 */
#include "Beach/Critters/Birds/GullMind.h"

#include "Beach/Critters/Shore/Habitat.h"

namespace Quillmarsh::Beach {
namespace {

constexpr float Arrived = 0.05f;  ///< Metres.
constexpr float TurnRate = 240;   ///< Degrees per second.
constexpr float GlideSlope = 0.45f;
constexpr float RoostingSit = 0.06f;  ///< Metres by which a roosting bird is lower.
constexpr float Draught = 0.16f;      ///< Metres from a swimming bird's feet up to the water.

/// Degrees per second at which the body follows a change of mind, so that it never jumps round.
constexpr float BodyTurnRate = 540;
constexpr float BodyPitchRate = 120;

// Seconds.
constexpr float GroundFade = 0.25f;
constexpr float AirFade = 0.4f;
constexpr float ClimbOutTime = 1.6f;
constexpr float FlapsAtLeast = 3;
constexpr float FliesAtLeast = 12;

/// The direction of `gap`, or +z when it is shorter than `least`.
Vec2 DirectionOrAhead(Vec2 gap, float least)
{
    return length(gap) > least ? normalize(gap) : Vec2(0, 1);
}

}  // namespace

GullMind::GullMind(const BeachParams& b, Vec3 centre, float scatter, bool roost, std::uint32_t seed)
    : _rng{seed}, _centre(centre)
{
    home = pos = OnTheGround(b, Flat(centre) + _rng.Within(scatter));
    // Awake, this is from 5 degrees short of the sea's bearing to 55 past it; at roost, 15 to 35
    // past.
    yaw = YawOf(BeachFunction::Sea) + 25 + (_rng.Roll() - 0.5f) * (roost ? 20 : 60);
    _timer = 5 * _rng.Roll();
    _stance.yaw = yaw;
}

bool GullMind::Step(const GullSurroundings& around)
{
    const bool startled = !Flying() && Beware(around);
    if (!startled) {
        switch (state) {
        case State::Stand: Stand(around); break;
        case State::Walk: Walk(around); break;
        case State::Fly: Fly(around); break;
        case State::Land: Land(around); break;
        }
    }
    TakeStance(around);
    return startled;
}

void GullMind::Follow(const GullMind& first)
{
    if (Flying() || (distance(pos, first.pos) >= 3 && _rng.Roll() >= 0.5f)) return;
    TakeOff(DirectionOrAhead(Flat(pos - first.pos), 0.01f));
    // TakeOff zeroes the clock, so the delay must be set after it; Fly idles until the clock
    // reaches zero.
    _flyT = -1.2f * _rng.Roll();
}

bool GullMind::Beware(const GullSurroundings& around)
{
    const GullHabits& habits = around.habits;
    const float gap = distance(Flat(pos), around.walker.at);
    const Vec2 away = DirectionOrAhead(Flat(pos) - around.walker.at, 0.001f);
    const bool approached = around.walker.speed > 0.3f && dot(around.walker.velocity, away) > 0.25f;

    // With the default habits a still walker flushes it within 5 m, an approaching one within 6.5
    // m. A roosting gull is not flushed here but walks off, from 5.4 m.
    if (!around.roost && gap < habits.flyDistance * (approached ? 1.3f : 1)) {
        TakeOff(away);
        return true;
    }
    if (approached && gap < habits.walkAwayDistance * (around.roost ? 0.6f : 1)) {
        state = State::Walk;
        _walkTo = Flat(pos) + away * 2.5f;
    }
    return false;
}

void GullMind::Stand(const GullSurroundings& around)
{
    Play("idle", around.roost ? 0.25f : 1, GroundFade);
    _timer -= around.dt;
    if (_timer > 0 || around.roost) return;

    const float whim = _rng.Roll();
    if (whim < 0.3f) {
        const Vec2 direction = _rng.Direction();
        state = State::Walk;
        // Measured from home, not from where it stands, so whims cannot add up to a drift, and a
        // gull driven off finds its way back.
        _walkTo = Flat(home) + direction * _rng.Between(0, 1.2f);
    } else if (whim < 0.6f) {
        yaw += _rng.Between(-35, 35);
    }
    _timer = _rng.Between(2, 8);
}

void GullMind::Walk(const GullSurroundings& around)
{
    if (distance(Flat(pos), _walkTo) < Arrived) {
        state = State::Stand;
        _timer = _rng.Between(1, 4);
        return;
    }
    yaw = MoveTowardsAngle(yaw, YawOf(_walkTo - Flat(pos)), TurnRate * around.dt);
    pos = AtHeight(MoveTowards(Flat(pos), _walkTo, around.habits.walkSpeed * around.dt), pos.y);
    // The leg movement is not chosen here: BirdRig lays a stride over this clip for the ground
    // covered.
    Play("idle", 2.2f, GroundFade);
}

void GullMind::TakeOff(Vec2 away)
{
    state = State::Fly;
    _flyT = 0;
    _vel = Normalized(AtHeight(away, 0.6f)) * 2.0f;
    _circleR = _rng.Between(14, 26);
    _circleDir = _rng.Roll() < 0.5f ? -1 : 1;
    _height = _rng.Between(7, 15);
    _circleA = std::atan2(pos.z - _centre.z, pos.x - _centre.x);
}

void GullMind::Fly(const GullSurroundings& around)
{
    _flyT += around.dt;
    if (_flyT < 0) return Play("idle", 1, GroundFade);

    const Vec3 wanted = Normalized(FlightGoal(around) - pos) * around.habits.flySpeed;
    _vel = Lerp(_vel, wanted, 1 - std::exp(-1.5f * around.dt));
    pos += _vel * around.dt;
    yaw = YawOf(Flat(_vel));
    Play(_vel.y > 0.2f || _flyT < FlapsAtLeast ? "flap" : "soar", 1, AirFade);

    // By default 16.2 m from the centre, well beyond the distance at which it would be driven off
    // again.
    const bool clear = distance(around.walker.at, Flat(_centre)) > 1.8f * around.habits.walkAwayDistance;
    if (clear && _flyT > FliesAtLeast + 0.05f * _rng.Roll()) {
        state = State::Land;
        _flyT = 0;
    }
}

Vec3 GullMind::FlightGoal(const GullSurroundings& around)
{
    if (_flyT < ClimbOutTime) return pos + Normalized(_vel) * 4.0f + Up * 3.0f;
    // Speed over radius is radians per second: 6 m/s on a 20 m circle gives 0.3, or a round in
    // about 21 s.
    _circleA += _circleDir * around.habits.flySpeed / _circleR * around.dt;
    return _centre + AtHeight(DirectionAt(_circleA) * _circleR, _height);
}

void GullMind::Land(const GullSurroundings& around)
{
    const Vec2 toHome = Flat(home - pos);
    const float left = length(toHome);
    if (left < Arrived && pos.y - home.y < Arrived) {
        state = State::Stand;
        pos = home;
        _vel = Vec3(0);
        _timer = 2;
        return;
    }
    // The aim sinks with the distance left: 10 m out it is at most 4.5 m above home, and over home
    // it is the spot itself.
    const Vec3 glidePoint = home + Up * std::min(_height, GlideSlope * left);
    const Vec3 next = MoveTowards(pos, glidePoint, Lerp(1, around.habits.flySpeed, left / 12) * around.dt);
    // A frame of no length would divide by zero here, and TakeStance takes the pitch from this.
    _vel = around.dt > 0 ? (next - pos) / around.dt : Vec3(0);
    pos = next;
    if (left > Arrived) yaw = MoveTowardsAngle(yaw, YawOf(toHome), TurnRate * around.dt);
    Play(left < 3 ? "flap" : "soar", 1, AirFade);
}

void GullMind::TakeStance(const GullSurroundings& around)
{
    const float ground = BeachFunction::Height(around.beach, Flat(pos));
    const bool grounded = !Flying() || (state == State::Fly && _flyT < 0);
    // The floor under a rising gull lifts by a metre in its first second, so it leaves the sand
    // without a jump.
    const float clearance = state == State::Fly ? std::min(_flyT, 1.0f) : 0;
    pos.y = grounded ? ground : std::max(pos.y, ground + clearance);

    const float gait = 9 * around.time + static_cast<float>(_rng.state % 7);
    const float bob = state == State::Walk ? std::abs(std::sin(gait)) * 0.012f : 0;
    const float sit = grounded && around.roost ? RoostingSit : 0;
    // Climbing at 2 m/s gives -12 degrees, head up.
    const float pitch = !grounded ? Clamp(-6 * _vel.y, -25, 25) : around.roost ? 8 : 0;

    // Bob and sit go into the stance only, so `pos` stays on the ground for the next step.
    _stance.pos = pos + Up * (bob - sit);
    // The tide can rise over a group's spot while the walker lingers. Then they swim.
    _stance.pos.y = std::max(_stance.pos.y, BeachFunction::TideLevel - Draught);
    _stance.yaw = MoveTowardsAngle(_stance.yaw, yaw, BodyTurnRate * around.dt);
    _stance.pitch = MoveTowards(_stance.pitch, pitch, BodyPitchRate * around.dt);
    _stance.groundY = ground;
    _stance.grounded = grounded;
}

void GullMind::Play(std::string_view clip, float speed, float fade)
{
    // The stance holds a view, so the name must outlive it; the callers here pass literals.
    _stance.clip = clip;
    _stance.clipSpeed = speed;
    _stance.fade = fade;
}

}  // namespace Quillmarsh::Beach
