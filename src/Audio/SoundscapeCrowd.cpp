// The people who are always a little further along the beach.

#include "Audio/BeachSoundscape.h"
#include "LookDev/Look/Weather.h"

#include <fmt/core.h>

namespace Quillmarsh::Audio {

void BeachSoundscape::AddCrowdSources()
{
    // With a minimum distance of 500 m, the linear rolloff has not begun at the default crowd
    // distance of 90 m.
    for (std::size_t i = 0; i < _crowd.size(); ++i)
        _crowd[i] = WideSource(fmt::format("Crowd{}", i), 0.7f, 120, 500);
}

// Two sources take turns, so that one bed begins while the other is ending. _crowdNext is the
// source started last, or -1 after silence, which makes the next bed start afresh.
void BeachSoundscape::UpdateCrowd()
{
    constexpr float Silence = 0.001f;
    constexpr float Overlap = 3;  // seconds, over which the beds fade by themselves
    const float level = crowdVolume * Clamp01(crowdActivity.Evaluate(Hour())) * LookDev::Weather::People() * _duck;
    for (const Ref<AudioSource>& source : _crowd) {
        source->Object().SetPosition(_l->Position() + AtHeight(Normalized(Flat(crowdDirection)) * crowdDistance, 2));
        source->cutoff = crowdCutoff;
        source->volume = level;
        if (level <= Silence) source->Stop();
    }
    if (level <= Silence) {
        _crowdNext = -1;
        return;
    }

    const AudioSource* current = _crowdNext >= 0 ? _crowd[_crowdNext].Get() : nullptr;
    // A clip of 60 s is left alone until second 57; then the other source starts over its fading
    // end.
    if (current && current->Playing() && current->Position() < current->clip->Seconds() - Overlap) return;
    const SoundBank::Event* bed = _crowdPick->Pick(
        [this](const SoundBank::Event& event) { return event.role == "lead" ? leadCrowdWeight : 1 - leadCrowdWeight; });
    // With nothing to play, the state is unchanged and the next frame tries again.
    if (!bed) return;
    _crowdNext = _crowdNext == 0 ? 1 : 0;
    _crowd[_crowdNext]->clip = bed->clip;
    _crowd[_crowdNext]->Play();
}

}  // namespace Quillmarsh::Audio
