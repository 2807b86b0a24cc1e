// The waves: crashes and rattles on the water line, and the bores that pass a wader.

#include "Audio/BeachSoundscape.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/PropertyBlock.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Audio {
namespace {

using LookDev::SwashClock;
namespace Weather = LookDev::Weather;

constexpr PropertyId BoreId = "_LD_Bore";
constexpr float VoiceHeight = 0.3f;
constexpr float WadeSeconds = 1.5f;
constexpr double LookAhead = 4.5;  ///< Seconds; longer than any clip takes to reach its peak.

/// Whether it is time to schedule what happens at `moment`, which is not the one scheduled `last`.
bool Due(double moment, double last, const SwashClock& swash)
{
    // A voice that moves shifts its crash time a little, so a moment within half a period of the
    // last one counts as the same crash. With a period of 8 s and a crash scheduled for 100, a new
    // answer of 100.2 is ignored, while 108 is due from 103.5 on.
    return moment - last >= swash.period / 2 && moment - swash.time <= LookAhead;
}

}  // namespace

void BeachSoundscape::AddWaveSources()
{
    for (int i = 0; i < waveVoices; ++i) {
        WaveVoice& voice = _waves.emplace_back(Object().AddChild(fmt::format("WaveVoice{}", i)));
        // Centred on the listener: three voices 7 m apart stand at -7, 0 and 7 m.
        voice.offset = voiceSpacing * (i - (waveVoices - 1) / 2.0f);
        for (std::size_t j = 0; j < voice.sources.size(); ++j)
            voice.sources[j].source = Source3D(*voice.transform, fmt::format("Src{}", j), 3, 80);
    }
    for (std::size_t i = 0; i < _pass.size(); ++i)
        _pass[i].source = WideSource(fmt::format("WavePass{}", i), 0.35f, 160, 50);

    const Vec2 inland = ShoreGradient(Flat(_l->Position()));
    // The way to the sea for places where the ground gives no clear slope. If there is none here
    // either, it is taken at right angles to the shore's axis.
    _seaFallback = normalize(dot(inland, inland) < 1e-6f ? Vec2(AlongAxis.y, -AlongAxis.x) : -inland);
}

void BeachSoundscape::UpdateWaves(const SwashClock& swash)
{
    // x is the part of the cycle in which bores roll, y the distance they come from, and z a
    // switch.
    const Vec4 published = ShaderGlobals().GetVector(BoreId);
    const Bores bores{published.x > 0.01f && published.z > 0.5f, published.x, published.y};
    const Vec2 feet = Flat(_l->Position());
    const float out = -_l->ShoreDistance(feet);
    // By default, 1.65 m out is half wading. The value needs 1.5 s for its whole range, so
    // crossing the water line does not make the sounds jump. It is set before UpdatePass and
    // PlaceVoice, which both read it.
    _wade =
        MoveTowards(_wade, bores.rolling ? InverseLerp(wadeRange.x, wadeRange.y, out) : 0, Time::Delta() / WadeSeconds);
    UpdatePass(swash, bores, out);

    // To someone who stands in the water, a wave breaks out where its bore forms.
    const Vec2 toTheBores = _wade > 0 ? Seaward(feet) * bores.distance : Vec2(0);
    for (WaveVoice& voice : _waves) {
        PlaceVoice(voice, toTheBores);
        // For a wader the crash moves to the phase at which the bores set off: 0.6 when they roll
        // for the last 0.4 of the cycle.
        ScheduleCrash(voice, swash, _wade > 0.5f ? 1 - bores.fraction : crashPhase);
    }
}

void BeachSoundscape::PlaceVoice(WaveVoice& voice, Vec2 toTheBores)
{
    const Vec3 onTheLine = WaterlinePoint(voice.offset);
    const Vec3 target = Lerp(onTheLine, AtHeight(Flat(onTheLine) + toTheBores, VoiceHeight), _wade);
    // The first placement jumps straight to the target. Later ones close about 86% of the gap each
    // second, whatever the frame rate.
    const float share = std::exchange(voice.placed, true) ? 1 - std::exp(-2 * Time::Delta()) : 1;
    const Vec3 position = Lerp(voice.transform->Position(), target, share);
    voice.transform->SetPosition(position);

    const float dullness = InverseLerp(dullDistance.x, dullDistance.y, distance(position, _l->Position()));
    const float cutoff = Lerp(dullCutoff.x, dullCutoff.y, dullness) * (1 - 0.65f * Clamp01(Weather::Muffle()));
    // All four are updated, not just the latest, since earlier waves may still be dying away.
    for (const Speaker& speaker : voice.sources) {
        speaker.source->cutoff = cutoff;
        speaker.source->volume = _duck * speaker.gain;
    }
}

void BeachSoundscape::ScheduleCrash(WaveVoice& voice, const SwashClock& swash, float phase)
{
    const Vec3 position = voice.transform->Position();
    // The place along the shore sets when the swash breaks there, so the voices do not crash
    // together.
    const float s = dot(Flat(position), AlongAxis);
    const double crash = swash.NextTime(s, phase);
    // A pick enters the picker's memory, so one is made only for a crash that is due. If it gives
    // nothing, lastCrash stays as it was and the next frame tries again.
    const SoundBank::Event* wave = Due(crash, voice.lastCrash, swash) ? PickWave() : nullptr;
    if (!wave) return;

    const auto nextSpeaker = [&]() -> Speaker& { return voice.sources[voice.next++ % voice.sources.size()]; };
    const double crashIn = crash - swash.time;
    voice.lastCrash = crash;
    Play(nextSpeaker(), *wave, crashIn, waveVolume * DbToGain(Lerp(strengthDb.x, strengthDb.y, wave->strength)));
    if (debugLog)
        Log::Info("[Soundscape] wave {} ({}, strength {:.2f}) voice {:+.0f} m, {:.1f} m away: starts in {:.2f} s, "
                  "crash at swash phase {:.3f}",
                  wave->clip->name, wave->role, wave->strength, voice.offset, distance(position, _l->Position()),
                  crashIn - wave->peak, Fract(s * SwashClock::AlongLag + crash / swash.period));

    // The pebbles roll as the run-up ends and the backwash takes hold of them.
    if (!_pebblePick || Random::Value() >= pebbleChance) return;
    // With a period of 10 s, a run-up of 0.4 and a crash phase of 0.03, the rattle peaks 3.7 s
    // after the crash. It takes the next speaker, as Play would stop the wave on its own.
    if (const SoundBank::Event* rattle = _pebblePick->Pick([](const SoundBank::Event&) { return 1.0f; }))
        Play(nextSpeaker(), *rattle, crashIn + swash.period * (swash.runup - crashPhase), pebbleVolume);
}

void BeachSoundscape::UpdatePass(const SwashClock& swash, const Bores& bores, float out)
{
    const bool passing = bores.rolling && out > 0.2f && _wade > 0.01f && out < bores.distance;
    // A bore sets off at phase 1 - fraction and reaches the water line at 1. With a fraction of
    // 0.4 and a distance of 20 m, it passes someone 5 m out at 0.9.
    _passPhase = passing ? 1 - bores.fraction * out / bores.distance : -1;

    const double pass = swash.NextTime(dot(Flat(_l->Position()), AlongAxis), _passPhase);
    // Drawn by the same picker as the shore's crashes, so a recording just heard there is not
    // repeated here.
    if (const SoundBank::Event* wave = passing && Due(pass, _lastPass, swash) ? PickWave() : nullptr) {
        _lastPass = pass;
        const float softer = DbToGain(Lerp(strengthDb.x, strengthDb.y, 0.5f * wave->strength));
        Play(_pass[_passNext++ % _pass.size()], *wave, pass - swash.time, passVolume * softer);
        if (debugLog)
            Log::Info("[Soundscape] wave passing at {:.1f} m out: {}, peak in {:.2f} s", out, wave->clip->name,
                      pass - swash.time);
    }
    // These stay just above the listener, and scaling by _wade fades out a pass still sounding
    // when they leave the water.
    for (const Speaker& speaker : _pass) {
        speaker.source->Object().SetPosition(_l->Position() + Up);
        speaker.source->cutoff = passCutoff;
        speaker.source->volume = _wade * _duck * speaker.gain;
    }
}

/// Starts an event so that its peak is heard in so many seconds, if need be from part of the way in.
void BeachSoundscape::Play(Speaker& speaker, const SoundBank::Event& event, double peakIn, float gain) const
{
    // Seconds of the clip that must be left for a late start to be made at all.
    constexpr float WorthPlaying = 0.1f;
    AudioSource& source = *speaker.source;
    speaker.gain = gain * DbToGain(Random::Range(-volumeJitterDb, volumeJitterDb));
    source.Stop();
    source.clip = event.clip;
    source.pitch = 1 + Random::Range(-pitchJitter, pitchJitter);
    source.volume = speaker.gain * _duck;

    // The peak is given in the clip's own seconds, so a higher pitch reaches it sooner: 2 s in
    // becomes 1.92 s at a pitch of 1.04. When a peak 3 s in is wanted in 1 s at pitch 1, the start
    // lies 2 s back and the clip plays from its second 2.
    const double startIn = peakIn - event.peak / source.pitch;
    const auto missed = static_cast<float>(-startIn * source.pitch);
    if (startIn > 0)
        source.PlayScheduled(AudioSource::Clock() + startIn);
    else if (event.clip->Seconds() > missed + WorthPlaying)
        source.Play(missed);
}

const SoundBank::Event* BeachSoundscape::PickWave()
{
    return _wavePick->Pick([this](const SoundBank::Event& event) { return RoleWeight(event); });
}

// By default, calm, normal and rough go from 0.35, 0.6 and 0.05 to 0.03, 0.37 and 0.6 as the surf
// rises from 0 to 1. Any other role counts as normal.
float BeachSoundscape::RoleWeight(const SoundBank::Event& event) const
{
    if (event.role == "calm") return Lerp(calmWeight, 0.03f, Weather::Surf());
    if (event.role == "rough") return Lerp(roughWeight, 0.6f, Weather::Surf());
    return Lerp(normalWeight, 0.37f, Weather::Surf());
}

Vec2 BeachSoundscape::ShoreGradient(Vec2 point) const
{
    // The two samples lie 1 m apart, so the difference is already the slope per metre.
    const auto across = [&](Vec2 half) { return _l->ShoreDistance(point + half) - _l->ShoreDistance(point - half); };
    return {across({0.5f, 0}), across({0, 0.5f})};
}

Vec2 BeachSoundscape::Seaward(Vec2 point) const
{
    const Vec2 inland = ShoreGradient(point);
    return dot(inland, inland) > 1e-4f ? -normalize(inland) : _seaFallback;
}

Vec3 BeachSoundscape::WaterlinePoint(float offset) const
{
    Vec2 point = Flat(_l->Position()) + AlongAxis * offset;
    // Each step goes seaward by the distance still left: from 5 m up the beach, with the default
    // offset of -0.3, that is 5.3 m. It is repeated because the shore may curve and the direction
    // is taken anew at each point.
    for (int correction = 0; correction < 3; ++correction)
        point += Seaward(point) * (_l->ShoreDistance(point) - waterlineOffset);
    // Where the ground lies below 0 the voice is held above 0 instead, so it does not sink with
    // the sea bed.
    return AtHeight(point, std::max(_l->GroundHeight(point), 0.0f) + VoiceHeight);
}

}  // namespace Quillmarsh::Audio
