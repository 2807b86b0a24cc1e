#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {
class DataMap;
}

namespace Quillmarsh::LookDev {
class LookDevProfileApplier;
}

namespace Quillmarsh::Beach {
class GroundTiles;
}

namespace Quillmarsh::Demo {

/// The one place where the game asks about the ground. A ground point is world (x, z).
///
/// With `tiles` it answers from the endless beach's shape, and without from the cove's shore map.
class DemoGround : public Component {
public:
    Ref<LookDev::LookDevProfileApplier> applier;  ///< In the cove: holds the shore map.
    Rect walkable{-6, -1, 16, 16};                ///< In the cove: where the walker may stand.
    float seaLimit = -0.2f;                       ///< In the cove: the shore distance at which walking stops.
    Ref<Beach::GroundTiles> tiles;
    float wadeDepth = 0.45f;  ///< Metres of water that the walker may stand in.
    float inlandLimit = 25;   ///< Metres from the still-water line.

    bool Endless() const { return static_cast<bool>(tiles); }
    /// The cove's shore map, or null.
    const DataMap* Map() const;

    float Height(Vec2 p) const;
    /// Metres up the beach from the still-water line.
    float ShoreDistance(Vec2 p) const;
    /// Metres up the beach from the present water line; the cove has no tide.
    float WaterDistance(Vec2 p) const;
    Vec3 Normal(Vec2 p) const;
    bool Walkable(Vec3 point) const;
    /// Whether a ray meets the ground within so many metres. `hit` gets the point, or zero.
    bool Raycast(const Ray& ray, Vec3& hit, float maxDistance) const;

private:
    /// Zero without a map, and the nearest edge's outside it.
    Vec4 SampleMap(Vec2 p) const;
};

}  // namespace Quillmarsh::Demo
