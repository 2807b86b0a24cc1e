#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Beach {

/// The walker as a wary animal sees it: where it is on the ground, and how it has been moving.
struct Intruder {
    /// What a frame that takes no time, or less, does to `speed`: a gull keeps it, a crab takes the walker as still.
    enum class OnPause { KeepSpeed, Stop };

    Vec2 at{0};
    Vec2 velocity{0};  ///< Of the last frame alone.
    float speed = 0;   ///< Smoothed over about a fifth of a second.
    OnPause onPause = OnPause::KeepSpeed;

    void MoveTo(Vec2 place, float dt)
    {
        velocity = dt > 0 ? (place - at) / dt : Vec2(0);
        speed = dt <= 0 && onPause == OnPause::Stop ? 0 : Lerp(speed, length(velocity), 1 - std::exp(-5 * dt));
        at = place;
    }
};

}  // namespace Quillmarsh::Beach
