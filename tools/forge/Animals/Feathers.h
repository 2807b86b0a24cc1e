#pragma once

#include "BirdPlan.h"

namespace Quillmarsh::Forge {

/// A place on one feather of many that overlap like tiles.
struct Feather {
    float rim;     ///< 0 at its middle, 1 at its edge.
    float shaft;   ///< 1 on its shaft, falling to 0 beside it.
    float shade;   ///< 1 where the feather over it casts a shadow.
    float chance;  ///< In [0, 1), the same all over the feather.
};

/// The feathers are one unit wide and show one unit of their length; they point towards +y.
Feather FeatherAt(Vec2 p);

/// Which flight feather a point of a wing lies on: the whole part counts them from the shoulder, and the fraction
/// runs across one. They point backwards along the arm and fan out towards the tip along the hand.
float FlightFeather(const WingPlace& place);

/// A factor on a colour for the faint streaks of soft body feathers.
float Softness(const BodyPlace& place);

}  // namespace Quillmarsh::Forge
