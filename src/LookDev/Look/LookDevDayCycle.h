#pragma once

#include "LookDev/Look/LookDevProfile.h"

#include <vector>

namespace Quillmarsh::LookDev {

/// Looks by the hour of the day, blended from each to the next and round through midnight.
class LookDevDayCycle {
public:
    struct Key {
        float hour = 0;
        LookDevProfilePtr profile;  ///< A key without one is ignored.
        bool overrideSun = false;   ///< Puts the sun at the angles below, so that one look can serve several hours.
        float sunElevation = 0;
        float sunAzimuth = 0;
    };

    /// The looks before and after an hour, good until the next evaluation, and the weight from a to b.
    struct Pair {
        const LookDevProfile* a = nullptr;
        const LookDevProfile* b = nullptr;
        float t = 0;
    };

    std::vector<Key> keys;  ///< In any order; of keys at one hour, the earlier in the list comes first.

    Pair Evaluate(float hour);
    /// Leaves `output` untouched when no key has a profile.
    void Evaluate(float hour, LookDevProfile& output);

private:
    LookDevProfile _earlier;
    LookDevProfile _later;
};

using LookDevDayCyclePtr = std::shared_ptr<LookDevDayCycle>;

}  // namespace Quillmarsh::LookDev
