/*
 * Prepares the beach's sounds once and then drives them frame by frame. Start casts the two scene
 * references to their interfaces, makes a picker for each bank that is present and adds the
 * sources that the wave, gull and crowd code then moves, fades and plays. A missing bank leaves
 * its picker empty, and Update skips that part. Without a current profile nothing is updated at
 * all.
 */
#include "Audio/BeachSoundscape.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::Audio {
namespace {

std::optional<EventPicker> PickerOf(const SoundBankPtr& bank, int memory)
{
    return bank ? std::optional(EventPicker(bank, memory)) : std::nullopt;
}

}  // namespace

void BeachSoundscape::Start()
{
    _l = dynamic_cast<const IBeachListener*>(listener.Get());
    _sky = dynamic_cast<const IGullSky*>(gullSky.Get());
    if (!_l || !applier) {
        Log::Warning("[BeachSoundscape] needs an applier and an IBeachListener");
        return SetEnabled(false);
    }

    _wavePick = PickerOf(waves, 6);
    _pebblePick = PickerOf(pebbles, 4);
    _gullPick = PickerOf(gulls, 8);
    _flyPick = PickerOf(gulls, 3);
    _crowdPick = PickerOf(crowds, 1);
    AddWaveSources();
    AddGullSources();
    AddCrowdSources();
}

void BeachSoundscape::Update()
{
    // _l is a plain pointer, so the reference it was cast from is tested before it is used.
    const LookDev::LookDevProfile* profile = applier && listener && _l ? applier->Current() : nullptr;
    if (!profile) return;

    // Worked out first, because all three parts below multiply their volumes by it. At full
    // presence and full focus the default of -6 dB leaves about half the gain.
    _duck = Clamp01(_l->Presence()) * DbToGain(Clamp01(_l->Focus()) * focusDuckDb);
    if (_wavePick) UpdateWaves(LookDev::SwashClock::Of(*profile, Time::Now()));
    if (_gullPick) UpdateGulls();
    if (_crowdPick) UpdateCrowd();
}

AudioSource& BeachSoundscape::Source3D(SceneObject& parent, std::string name, float minDistance, float maxDistance)
{
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    return source;
}

/// For a sound that surrounds the listener more than it comes from a place, and is as loud wherever it is put.
AudioSource& BeachSoundscape::WideSource(std::string name, float blend, float spread, float minDistance)
{
    AudioSource& source = Source3D(Object(), std::move(name), minDistance, 2 * minDistance);
    source.rolloff = AudioSource::Rolloff::Linear;
    source.spatialBlend = blend;
    source.spread = spread;
    return source;
}

}  // namespace Quillmarsh::Audio
