#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Quillmarsh::inline Engine {

/// A named movement of a model's objects, as keyframes.
struct AnimationClip {
    enum class Property { Position, Rotation, Scale };

    /// One local property of one object over time.
    struct Track {
        std::string target;  ///< The object's name, unique within its model.
        Property property = Property::Position;
        bool stepped = false;      ///< Holds each value until the next key instead of blending.
        std::vector<float> times;  ///< Seconds, ascending; at least one.
        std::vector<Vec4> values;  ///< One per time: (x, y, z, 0), or a quaternion's (x, y, z, w).

        /// The value at any time; the first and last keys hold beyond the ends. A rotation takes the shorter arc
        /// and is left for the caller to normalize.
        Vec4 At(float time) const;
    };

    std::string name;
    float length = 0;  ///< Seconds.
    std::vector<Track> tracks;
};

}  // namespace Quillmarsh::inline Engine
