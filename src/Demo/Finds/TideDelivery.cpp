#include "Demo/Finds/TideDelivery.h"

#include "Beach/Model/BeachFunction.h"
#include "LookDev/Look/LookDevProfile.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float PlentyKept = 10;
constexpr float SoonestReveal = 2.5f;

}  // namespace

float MeanDeliveryInterval(const DeliveryRules& rules, int kept)
{
    return Lerp(rules.deliveryInterval.x, rules.deliveryInterval.y, static_cast<float>(kept) / PlentyKept);
}

float SecondsUntilSwash(const LookDev::LookDevProfile& look, float s, float share, float now)
{
    const float period = std::max(look.swashPeriod, 0.5f);
    const float phase = Fract(s * Beach::BeachFunction::AlongLag + now / period);
    const float arrival = look.swashRunupFraction * (1 - std::sqrt(1 - share));
    const float wait = period * Fract(arrival - phase);
    return wait < SoonestReveal ? wait + period : wait;
}

}  // namespace Quillmarsh::Demo
