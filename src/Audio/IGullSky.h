#pragma once

#include "Engine/Scene/Transform.h"

namespace Quillmarsh::Audio {

/// The gulls that can be seen, as the soundscape knows them, so that a call comes from a real bird. Main thread only.
class IGullSky {
public:
    virtual ~IGullSky() = default;

    /// How busy the gulls are at that hour, from 0 to 1.
    virtual float Activity(float hour) const = 0;
    /// A gull that is visible now and within that range of `near`, in metres; none when there is no such gull.
    virtual Ref<Transform> PickBird(Vec3 near, float minDistance, float maxDistance) const = 0;
};

}  // namespace Quillmarsh::Audio
