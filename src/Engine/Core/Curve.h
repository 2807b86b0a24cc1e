#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Quillmarsh::inline Engine {

/// A value given at a few times, which eases from each to the next and holds beyond the ends.
struct Curve {
    struct Key {
        float time;
        float value;
    };

    std::vector<Key> keys;  ///< In ascending time.

    float Evaluate(float time) const
    {
        if (keys.empty()) return 0;
        const auto later = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (later == keys.begin()) return later->value;
        const Key& earlier = *(later - 1);
        if (later == keys.end()) return earlier.value;
        return Lerp(earlier.value, later->value, Smoothstep(InverseLerp(earlier.time, later->time, time)));
    }
};

}  // namespace Quillmarsh::inline Engine
