#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Quillmarsh::Beach {

/// How a bird's mind wants it shown this frame.
struct BirdStance {
    Vec3 pos{0};
    float yaw = 0;
    float pitch = 0;  ///< Positive tips the head down.
    float groundY = 0;
    bool grounded = true;

    std::string_view clip = "idle";
    float clipSpeed = 1;
    float fade = 0.25f;  ///< Seconds.
};

}  // namespace Quillmarsh::Beach
