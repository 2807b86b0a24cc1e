/*
 * Works out the torch's strength, place and direction from the hour and the player's camera, and
 * publishes them as shader globals. Lit answers from the same stored values, so game code and
 * shaders share one state, as fresh as the last LateUpdate.
 */
#include "Demo/Walker/DemoFlashlight.h"

#include "Beach/Model/WorldClock.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::Demo {
namespace {

// The switch takes an hour either way.
constexpr float ComesOnAt = 19.25f;
constexpr float GoesOffAt = 4.25f;

float CosineOfHalf(float degrees)
{
    return std::cos(degrees / 2 * Deg2Rad);
}

}  // namespace

float DemoFlashlight::Night(float hour)
{
    // Split at noon, when both halves give 0. In the evening 19.75 gives 0.5 and 20.25 gives 1; in
    // the morning the light is full until 4.25 and gone by 5.25.
    return hour >= 12 ? Smoothstep(hour - ComesOnAt) : 1 - Smoothstep(hour - GoesOffAt);
}

float DemoFlashlight::Lit(Vec3 point) const
{
    const float away = distance(point, _position);
    // The lower bound on the distance also keeps the division below from dividing by zero.
    if (_on <= 0 || away < 0.001f || away > range) return 0;
    const float alignment = dot((point - _position) / away, _direction);
    // Cosines shrink as angles grow, so the cone's edge is the lower end and the core the upper.
    // Inside the core, a fully lit torch gives 0.5 at 4.5 of its 9 metres.
    const float inCone = Smoothstep(InverseLerp(CosineOfHalf(coneAngle), CosineOfHalf(coreAngle), alignment));
    return _on * (1 - away / range) * inCone;
}

void DemoFlashlight::LateUpdate()
{
    const Camera* camera = player ? player->Camera() : nullptr;
    _on = camera && WalkBegun::Started() ? Night(Beach::WorldClock::Hour()) : 0;
    if (camera) {
        _position = camera->Object().Position() + camera->Object().Rotation() * hand;
        _direction = camera->Object().ForwardAxis();
    }

    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_LD_TorchPos", Vec4(_position, _on));
    globals.Set("_LD_TorchDir", Vec4(_direction, CosineOfHalf(coneAngle)));
    globals.Set("_LD_TorchColor", Vec4(color.Linear() * intensity, CosineOfHalf(coreAngle)));
    globals.Set("_LD_TorchRange", range);
}

void DemoFlashlight::OnDisable()
{
    // The globals outlast this component. A zero in w is a strength of 0, which would otherwise
    // stay at its last value.
    ShaderGlobals().Set("_LD_TorchPos", Vec4(0));
}

}  // namespace Quillmarsh::Demo
