/*
 * Hooks the sun's path into the look through the applier's modifier, and each frame works out how
 * strongly the arc shows. The time spent watching the sky drives a linear fade, which is eased
 * only on its way to the shaders.
 */
#include "Demo/Day/DemoSunPath.h"

#include "Demo/Finds/DemoFinds.h"
#include "Demo/Walker/WalkBegun.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/PropertyBlock.h"
#include "LookDev/Look/SunPath.h"

namespace Quillmarsh::Demo {
namespace {

namespace SunPath = LookDev::SunPath;

constexpr float StandingSpeed = 0.05f;
constexpr float ShortestFade = 0.01f;

}  // namespace

void DemoSunPath::OnEnable()
{
    if (!applier) return;
    _modifier =
        applier->modifier.Connect([this](LookDev::LookDevProfile& look) { SunPath::Apply(look, applier->hour); });
}

void DemoSunPath::Update()
{
    // After dusk the look's sun is the moon, but the afterglow and the stars still go by the real one.
    if (applier && applier->useDayCycle) ShaderGlobals().Set("_LD_TrueSun", Vec4(SunPath::Dir(applier->hour), 1));

    if (forceShow) return SunPath::SetGlobals(1);
    // One frame of looking away starts the count again, so `settle` must pass unbroken.
    _stillTime = WatchingTheSky() ? _stillTime + Time::Delta() : 0;
    const float target = _stillTime >= settle ? 1 : 0;
    // The floor under the fade time avoids a division by zero when it is 0.
    _fade = MoveTowards(_fade, target, Time::Delta() / std::max(fadeTime, ShortestFade));
    SunPath::SetGlobals(Smoothstep(_fade));
}

void DemoSunPath::OnDisable()
{
    _modifier.Disconnect();
    SunPath::SetGlobals(0);
    ShaderGlobals().Set("_LD_TrueSun", Vec4(0));
}

bool DemoSunPath::WatchingTheSky() const
{
    if (!player || !player->head || !WalkBegun::Started() || (finds && finds->Busy())) return false;
    // Pitch is negative upwards: 5 degrees up is -5, which lies below -3.
    return player->Speed() < StandingSpeed && EulerAngles(player->head->LocalRotation()).x < -lookUp;
}

}  // namespace Quillmarsh::Demo
