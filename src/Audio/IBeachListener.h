#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Audio {

/// Who hears the beach, and how the ground lies around them. Asked many times a frame, on the main thread.
class IBeachListener {
public:
    virtual ~IBeachListener() = default;

    virtual Vec3 Position() const = 0;
    /// Metres per second.
    virtual float WalkSpeed() const = 0;
    /// From 0 to 1: how absorbed the listener is in something held.
    virtual float Focus() const = 0;
    /// From 0 to 1: a gain on all that is played.
    virtual float Presence() const = 0;
    /// Metres up the beach from the present water line. Its gradient is taken for the way inland.
    virtual float ShoreDistance(Vec2 point) const = 0;
    virtual float GroundHeight(Vec2 point) const = 0;
};

}  // namespace Quillmarsh::Audio
