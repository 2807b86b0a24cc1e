/*
 * Finds the two looks around an hour and how far the day has moved from one to the other.
 * `Evaluate` wraps the hour into a day, lets `KeysAround` choose the keys and eases the weight;
 * its second form blends the pair into one look. Where `LookOf` changes the sun it works on a copy
 * in `_earlier` or `_later`, one for each side, so that neither overwrites the other and the
 * shared profile stays as it is.
 */
#include "LookDev/Look/LookDevDayCycle.h"

namespace Quillmarsh::LookDev {
namespace {

using Key = LookDevDayCycle::Key;

constexpr float HoursPerDay = 24;

/// The keys on either side of an hour, found without sorting: the look is read many times a frame.
std::pair<const Key*, const Key*> KeysAround(const std::vector<Key>& keys, float hour)
{
    const Key* first = nullptr;
    const Key* last = nullptr;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (!key.profile) continue;
        if (!first || key.hour < first->hour) first = &key;
        if (!last || key.hour >= last->hour) last = &key;
        // Of keys at the same hour, the last in the list wins here and the first wins below. A day
        // thus blends into the first and goes on from the last, with a sudden change between them.
        if (key.hour <= hour && (!before || key.hour >= before->hour)) before = &key;
        if (key.hour > hour && (!after || key.hour < after->hour)) after = &key;
    }
    // Before the first key or after the last, the pair runs through midnight: with keys at 6 and
    // 20, an hour of 2 lies between 20 and 6.
    return before && after ? std::pair(before, after) : std::pair(last, first);
}

const LookDevProfile* LookOf(const Key& key, LookDevProfile& scratch)
{
    if (!key.overrideSun) return key.profile.get();
    scratch = *key.profile;
    scratch.sunElevation = key.sunElevation;
    scratch.sunAzimuth = key.sunAzimuth;
    return &scratch;
}

}  // namespace

LookDevDayCycle::Pair LookDevDayCycle::Evaluate(float hour)
{
    const float h = Repeat(hour, HoursPerDay);
    const auto [earlier, later] = KeysAround(keys, h);
    if (!earlier) return {};
    if (earlier == later) return {earlier->profile.get(), earlier->profile.get(), 0};

    // From 20 to 6, -14 wraps to a span of 10. At 2 o'clock 6 of these have passed, so progress is
    // 0.6 and the eased weight 0.648. The span is zero when both keys share an hour.
    const float span = Repeat(later->hour - earlier->hour, HoursPerDay);
    const float progress = span == 0 ? 0 : Repeat(h - earlier->hour, HoursPerDay) / span;
    return {LookOf(*earlier, _earlier), LookOf(*later, _later), Smoothstep(progress)};
}

void LookDevDayCycle::Evaluate(float hour, LookDevProfile& output)
{
    if (const Pair pair = Evaluate(hour); pair.a) LookDevProfile::Blend(*pair.a, *pair.b, pair.t, output);
}

}  // namespace Quillmarsh::LookDev
