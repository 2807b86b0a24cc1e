/*
 * Feeds the tide to the beach model and the shaders together, then the hour to the look, which may
 * be missing.
 */
#include "Demo/Day/DemoClock.h"

#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::Demo {
namespace {

namespace WorldClock = Beach::WorldClock;

void SetTide(float level)
{
    Beach::BeachFunction::TideLevel = level;
    ShaderGlobals().Set("_LD_TideLevel", level);
}

}  // namespace

void DemoClock::OnCreate()
{
    if (!applier) return;
    applier->dayCycle = cycle;
    applier->useDayCycle = true;
    applier->hour = useWorldClock ? WorldClock::Hour() : startHour;
}

void DemoClock::Update()
{
    const float byClock = useWorldClock ? WorldClock::TideLevel() : 0;
    // NaN means no override, so a 0 can still hold the tide at that level.
    SetTide(std::isnan(tideOverride) ? byClock : tideOverride);

    if (!applier) return;
    // With 12 minutes to a day, 720 real seconds make 24 hours, so a local hour passes in 30
    // seconds.
    if (useWorldClock)
        applier->hour = WorldClock::Hour();
    else if (WalkBegun::Started())
        applier->hour = Repeat(applier->hour + Time::Delta() * 24 / (dayMinutes * 60), 24);
}

void DemoClock::OnDisable()
{
    SetTide(0);
}

}  // namespace Quillmarsh::Demo
