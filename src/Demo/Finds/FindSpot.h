#pragma once

#include "Beach/Model/BeachParams.h"

namespace Quillmarsh::Demo {

/// A place for a find.
struct FindSpot {
    Vec3 position{0};  ///< On the ground.
    float yaw = 0;
    float shoreDistance = 0;  ///< Metres up the beach from the still-water line; negative in the water.

    static FindSpot OnBeach(const Beach::BeachParams& beach, Vec2 point, float yaw);
};

/// The bands along the shore that finds lie in. Wrack is what a storm leaves just above the high-water line.
enum class FindZone { Dry, Wet, Shallows, Wrack };

/// Where on the beach something lies, as the player would say: never `Wrack`.
FindZone ZoneAt(float shoreDistance);

/// The ground point `inland` metres from the still-water line at s.
Vec2 PointInland(const Beach::BeachParams& beach, float s, float inland);
/// The ground point at s that lies `across` (0 to 1) of the way through a zone.
Vec2 PointInZone(const Beach::BeachParams& beach, float s, FindZone zone, float across, Vec2 wrackAboveHighWater);
/// Whether a find there would lie in a headland's rock, or too near it to be reached.
bool AmongRocks(const Beach::BeachParams& beach, Vec2 point);

}  // namespace Quillmarsh::Demo
