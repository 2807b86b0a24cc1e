/*
 * Times the tide's deliveries, slowing them as the player keeps more and matching each to a swash.
 */
#include "Demo/Finds/TideDelivery.h"

#include "LookDev/Look/LookDevProfile.h"
#include "LookDev/Look/SwashClock.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float PlentyKept = 10;
constexpr float SoonestReveal = 2.5f;

}  // namespace

float MeanDeliveryInterval(const DeliveryRules& rules, int kept)
{
    // With the default interval, 0 kept gives 75 seconds, 5 gives 187.5 and 10 gives 300.
    return Lerp(rules.deliveryInterval.x, rules.deliveryInterval.y, static_cast<float>(kept) / PlentyKept);
}

float SecondsUntilSwash(const LookDev::LookDevProfile& look, float s, float share, float now)
{
    auto swash = LookDev::SwashClock::Of(look, now);
    swash.time = now;  // A look that holds its waves still would never bring anything.
    // `Fract` wraps the phase still to go into one period: from 0.9 to 0.3 is 0.4, or 3.2 seconds
    // of an 8-second period.
    const float wait = swash.period * Fract(swash.CoverPhase(share) - Fract(swash.Phase(s)));
    return wait < SoonestReveal ? wait + swash.period : wait;
}

}  // namespace Quillmarsh::Demo
