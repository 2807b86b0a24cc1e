#pragma once

#include "Beach/Model/BeachParams.h"
#include "Engine/Scene/SceneObject.h"
#include "LookDev/Look/SwashClock.h"

#include <optional>

namespace Quillmarsh::LookDev {
class LookDevProfileApplier;
}

namespace Quillmarsh::Beach {

class GroundTiles;

/// What every kind of life on the shore needs to know: the beach, the hour, and whose surroundings to fill.
///
/// All of it works in LateUpdate, from where this frame's step has left the walker.
class ShoreLife : public Component {
public:
    Ref<GroundTiles> tiles;                       ///< Gives the beach.
    Ref<LookDev::LookDevProfileApplier> applier;  ///< Gives the hour and the swash.
    Ref<Transform> viewer;                        ///< The main camera when unset.

    /// Noon, unless there is an applier that follows the day.
    float Hour() const;

protected:
    std::optional<Vec3> Eye() const;
    /// Needs `tiles`.
    BeachParams TheBeach() const;
    /// None without a look in force.
    std::optional<LookDev::SwashClock> Swash() const;
};

}  // namespace Quillmarsh::Beach
