#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::LookDev {
struct LookDevProfile;
}

namespace Quillmarsh::Demo {

/// When and where the tide leaves a find for this walker alone.
struct DeliveryRules {
    float firstDelivery = 40;        ///< Seconds after the walk has begun.
    Vec2 deliveryInterval{75, 300};  ///< Seconds, for a player who has kept nothing yet and one who has kept plenty.
    Vec2 deliveryAhead{4, 10};       ///< Metres along the shore.
    Vec2 deliveryBand{0.3f, 1.2f};   ///< Metres inland of the still-water line.
};

/// Seconds between deliveries, on average, after `kept` finds in this run.
float MeanDeliveryInterval(const DeliveryRules& rules, int kept);

/// Seconds from game time `now` until the swash at s next runs up to `share` of its reach, but never so few that a
/// model could not load in them.
float SecondsUntilSwash(const LookDev::LookDevProfile& look, float s, float share, float now);

}  // namespace Quillmarsh::Demo
