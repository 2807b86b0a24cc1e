// Walking to the target, and the view: its turning, its glide after a drag, and its zoom.

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Demo/Controls/DemoPlayer.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float SecondsToFullSpeed = 0.4f;
constexpr float SecondsToStand = 0.3f;
constexpr float SlowsWithin = 0.5f;     ///< Metres from the target, as are the next two.
constexpr float StraightWithin = 0.3f;  ///< The heading no longer follows.
constexpr float ArrivedWithin = 0.05f;
constexpr float TurnRate = 40;  ///< Degrees per second.
constexpr float BobsPerMetre = 1.1f;
constexpr float BobHeight = 0.012f;
constexpr float RockMargin = 0.6f;

constexpr float GlideDecay = 6;  ///< Per second.
constexpr float GlideShare = 0.35f;
constexpr float FovEasing = 10;  ///< Per second.

/// The tide may rise around a walker until no step at all is walkable. The way out stays open.
bool WadesOut(const DemoGround& ground, Vec2 from, Vec2 direction, Vec2 to)
{
    using namespace Beach;
    // Applies only where the ground lies deeper under the tide than the walker may wade;
    // everywhere else `Walkable` alone decides.
    if (!ground.Endless() || ground.Height(from) > BeachFunction::TideLevel - ground.wadeDepth) return false;

    // A whole stride is compared, since one frame's step may be smaller than the rounding of a position.
    const BeachParams& beach = ground.tiles->beach;
    const bool seaward =
        BeachFunction::Frame(beach, from + direction).seaward > BeachFunction::Frame(beach, from).seaward;
    return !seaward && !EndlessHeadlands::InRock(beach, to, RockMargin);
}

}  // namespace

void DemoPlayer::Place(Vec3 feet)
{
    Stop();
    StandAt(Flat(feet));
}

void DemoPlayer::Place(Vec3 feet, float yaw, float pitch)
{
    Place(feet);
    Face(yaw, pitch);
    // Hands on `_pitch` and not `pitch`, since `Face` has clamped it.
    WalkerBody::Place(Feet(), _yaw, _pitch);
}

void DemoPlayer::WalkTo(Vec3 point)
{
    _target = point;
    // An earlier find must not be picked up at the new target. A caller that wants one picked up
    // sets `_pending` after this call.
    _pending = nullptr;
}

void DemoPlayer::Face(float yaw)
{
    _yaw = yaw;
    _yawVel = 0;
}

void DemoPlayer::Face(float yaw, float pitch)
{
    Face(yaw);
    _pitch = Clamp(pitch, pitchMin, pitchMax);
    _pitchVel = 0;
}

void DemoPlayer::Zoom(float fov)
{
    _fov = Clamp(fov, minFov, BaseFov());
}

void DemoPlayer::Stop()
{
    _target.reset();
    _pending = nullptr;
}

void DemoPlayer::Walk()
{
    // Opening the shelf ends the walk, while a busy `finds` only holds it up: the target stays,
    // and the walk goes on afterwards.
    if (ShelfOpen()) Stop();
    if (_target && !finds->Busy())
        StepTowardsTarget();
    else
        _speed = MoveTowards(_speed, 0.0f, walkSpeed / SecondsToStand * Time::Delta());
    // Done even when standing still, so the feet follow the ground if its height changes.
    StandAt(Flat(Feet()));

    _bobPhase = Repeat(_bobPhase + _speed * Time::Delta() * BobsPerMetre * Tau, Tau);
    // The bob's height grows with the speed, so the head settles level as the walker stops,
    // whatever the phase.
    head->SetLocalPosition(Up * (eyeHeight + std::sin(_bobPhase) * BobHeight * _speed / walkSpeed));
}

void DemoPlayer::StepTowardsTarget()
{
    const Vec2 from = Flat(Feet());
    const Vec2 offset = Flat(*_target) - from;
    const float left = length(offset);
    // Slows down over the last half metre: with 0.25 m left, half of `walkSpeed` is wanted.
    const float wanted = Clamp01(left / SlowsWithin) * walkSpeed;
    _speed = MoveTowards(_speed, wanted, walkSpeed / SecondsToFullSpeed * Time::Delta());

    const Vec2 direction = Normalized(offset);
    // No step is longer than what is left, so a slow frame can't carry the walker past the target.
    const Vec2 to = from + direction * std::min(_speed * Time::Delta(), left);
    if (ground->Walkable(AtHeight(to, 0)) || WadesOut(*ground, from, direction, to)) {
        StandAt(to);
    } else {
        Stop();
        _speed = 0;
    }

    // Close to the target a tiny offset can point anywhere, and following it would swing the view.
    if (left > StraightWithin) _yaw = MoveTowardsAngle(_yaw, YawOf(offset), TurnRate * Time::Delta());
    if (left < ArrivedWithin) {
        // Copied first, because `Stop` clears `_pending`.
        const Ref<DemoFind> pending = _pending;
        Stop();
        _speed = 0;
        finds->PickUp(pending);
    }
}

void DemoPlayer::StandAt(Vec2 point)
{
    Object().SetPosition(AtHeight(point, ground->Height(point)));
}

void DemoPlayer::Look()
{
    const float seconds = Time::Delta();
    if (!_press || !_press->dragging) {
        // Exponential decay gives the same glide at any frame rate. It also runs while `finds` is
        // busy, so an old glide doesn't resume when the find is put back. In all, a drag released
        // at 60 degrees per second glides on for about 60 * 0.35 / 6 = 3.5 degrees.
        _yawVel *= std::exp(-GlideDecay * seconds);
        _pitchVel *= std::exp(-GlideDecay * seconds);
        if (!finds->Busy()) {
            _yaw += _yawVel * seconds * GlideShare;
            _pitch = Clamp(_pitch + _pitchVel * seconds * GlideShare, pitchMin, pitchMax);
        }
    }

    // The chosen zoom stays in `_fov` and returns once the find or the shelf is done with.
    const float wantedFov = finds->Busy() || ShelfOpen() ? BaseFov() : _fov;
    Camera()->fieldOfView = Lerp(Camera()->fieldOfView, wantedFov, 1 - std::exp(-FovEasing * seconds));
    Pose(Lerp(_pitch, examinePitch, finds->LiftAmount()));
}

void DemoPlayer::TurnView(Vec2 delta)
{
    // Scaled by the zoom, so that the scene keeps pace with the finger: at half the base angle, a
    // drag across the screen turns 55 degrees, not 110.
    const Vec2 degrees = delta * (lookSensitivity / Screen::Size().x * (_fov / BaseFov()));
    _yaw += degrees.x;
    _pitch = Clamp(_pitch - degrees.y, pitchMin, pitchMax);

    // Keeps the division below finite when no time has passed. A finger that rests before it lifts
    // sends a zero delta, which leaves no glide.
    const float seconds = std::max(Time::UnscaledDelta(), 0.001f);
    _yawVel = degrees.x / seconds;
    _pitchVel = -degrees.y / seconds;
    Stop();
}

}  // namespace Quillmarsh::Demo
