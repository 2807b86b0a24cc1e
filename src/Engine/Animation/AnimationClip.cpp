#include "Engine/Animation/AnimationClip.h"

namespace Quillmarsh::inline Engine {

Vec4 AnimationClip::Track::At(float time) const
{
    if (!(time > times.front())) return values.front();
    if (time >= times.back()) return values.back();

    // Keys are nearly always evenly spaced, so this guess is right or one off.
    const float share = (time - times.front()) / (times.back() - times.front());
    auto key = std::min(ToInt<std::size_t>(share * static_cast<float>(times.size() - 1)), times.size() - 2);
    while (times[key] > time)
        --key;
    while (times[key + 1] <= time)
        ++key;
    if (stepped) return values[key];

    const Vec4 from = values[key];
    const Vec4 to = values[key + 1];
    const bool longWayRound = property == Property::Rotation && dot(from, to) < 0;
    return Lerp(from, longWayRound ? -to : to, InverseLerp(times[key], times[key + 1], time));
}

}  // namespace Quillmarsh::inline Engine
