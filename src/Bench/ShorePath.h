#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Bench {

/// The way of an eye along the default beach, at a steady distance from the water and height above the ground.
struct ShorePath {
    Vec2 offset{0};  ///< From the water line.
    float eyeHeight = 0;
    bool followsTide = false;  ///< Else it follows the mean water line.

    /// The path that passes through `eye` at s = 0.
    static ShorePath Through(Vec3 eye);
    static ShorePath Wading(float metresOut);
    /// The s of the first headland's centre; 0 when there is none.
    static float FirstHeadland();

    Vec3 At(float s) const;
};

}  // namespace Quillmarsh::Bench
