#pragma once

#include "Beach/Model/BeachParams.h"
#include "Engine/Core/Geometry.h"

/// The fixed cove: the head of a deep bay, of which tools/forge/Cove bakes the part around the origin.
namespace Quillmarsh::Beach::Cove {

/// The seed is one whose short bays have their deepest point at the origin.
inline constexpr BeachParams Shape{17, 0, 240, 26, 120, 350, 0.07f, 0.11f, 900, 0, 60, 190};
/// The ground that its maps cover.
inline constexpr Rect Mapped{-22, -17, 48, 48};

inline constexpr char ShoreMapFile[] = "maps/cove/shore.map";
inline constexpr char GroundMapAFile[] = "maps/cove/ground_a.png";
inline constexpr char GroundMapBFile[] = "maps/cove/ground_b.png";
inline constexpr char GroundDetailFile[] = "maps/cove/detail.png";

}  // namespace Quillmarsh::Beach::Cove
