#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Forge {

inline constexpr Int2 ShipMapSize{5 * 128, 128};

/// The five kinds of ship from the side, each in a square of its own with the bow to the right: linear colour,
/// multiplied by its coverage.
Vec4 ShipsTexel(Vec2 p);

}  // namespace Quillmarsh::Forge
