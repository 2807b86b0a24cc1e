// The gulls: calls at random, from a bird in sight where there is one, and fly-overs where there is none.

#include "Audio/BeachSoundscape.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Audio {
namespace {

namespace Weather = LookDev::Weather;

constexpr float Earshot = 90;
constexpr float FlyoverLength = 90;

Vec3 RandomBearing()
{
    const float angle = Random::Range(0, Tau);
    return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

// The first call comes after 2 to 6 s. The first fly-over waits half a drawn interval, 35 to 80 s
// by default.
void BeachSoundscape::AddGullSources()
{
    for (std::size_t i = 0; i < _gulls.size(); ++i) {
        _gulls[i].source = Source3D(Object(), fmt::format("Gull{}", i), 6, 150);
        _gulls[i].source->dopplerLevel = 0.4f;
    }
    _flyer.source = Source3D(Object(), "GullFlyer", 6, 150);
    _flyer.source->dopplerLevel = 0.6f;
    _nextGull = Time::Now() + Random::Range(2, 6);
    _nextFlyover = Time::Now() + 0.5f * Random::Range(flyoverInterval);
}

void BeachSoundscape::UpdateGulls()
{
    const float activity = Clamp01(Sky() ? Sky()->Activity(Hour()) : gullActivity.Evaluate(Hour()) * Weather::Birds());
    // One fast step sets the disturbance to 1 at once; it then falls evenly to 0 over
    // disturbRecover seconds. The floor of 0.1 keeps a setting of 0 from dividing by zero.
    _disturb =
        _l->WalkSpeed() > disturbSpeed ? 1 : MoveTowards(_disturb, 0, Time::Delta() / std::max(disturbRecover, 0.1f));

    // The gain fixed when a call began is kept apart from the volume, so that the duck can change
    // while the call sounds.
    for (GullVoice& voice : _gulls) {
        voice.source->volume = _duck * voice.gain;
        if (!voice.follow || !voice.source->Playing()) continue;
        if (!static_cast<SceneObject&>(*voice.follow).Active()) {
            voice.follow = nullptr;  // the call ends where the bird was
            continue;
        }
        voice.source->Object().SetPosition(voice.follow->Position());
        voice.source->cutoff = Cutoff(voice.follow->Position());
    }
    if (Time::Now() >= _nextGull) Call(activity);
    UpdateFlyover(activity);
}

/// One call or a burst of them, and the wait for the next.
void BeachSoundscape::Call(float activity)
{
    // By default, full activity gives 7 / 60 = 0.117 calls a second, and full disturbance leaves
    // 30% of that. The wait below is at most -ln(0.02) = 3.9 mean waits, here about 34 s.
    const float perSecond = activity * gullCallsPerMinute / 60 * (1 - 0.7f * _disturb);
    // At such a low rate the wait would be hours long or infinite, so the activity is looked at
    // again in 5 s instead.
    if (perSecond <= 1e-4f) {
        _nextGull = Time::Now() + 5;
        return;
    }

    // Disturbed gulls call from further off: by default the nearest distance grows from 12 m to 44
    // m.
    const float minDistance = Lerp(gullDistance.x, 0.8f * gullDistance.y, _disturb);
    const bool fromTheSky = Sky() && Random::Value() < fromSkyChance;
    // When no bird is in range this is null, and the call comes from a random spot instead.
    const Ref<Transform> bird = fromTheSky ? Sky()->PickBird(_l->Position(), minDistance, Earshot) : nullptr;
    const Vec3 at = bird ? bird->Position() : GullSpot(minDistance);
    float delay = 0;
    for (int calls = Random::Value() < burstChance ? Random::RangeInt(2, 4) : 1; calls > 0; --calls) {
        CallAt(at, delay, bird);
        delay += Random::Range(0.4f, 1.6f);
    }
    // An exponential wait, with its long tail cut off.
    _nextGull = Time::Now() - std::log(1 - 0.98f * Random::Value()) / perSecond;
}

void BeachSoundscape::CallAt(Vec3 at, float delay, const Ref<Transform>& bird)
{
    constexpr float Lead = 0.05f;
    const auto voice = std::ranges::find_if(_gulls, [](const GullVoice& gull) { return !gull.source->Playing(); });
    // With all six voices busy the call is dropped rather than cutting another short.
    if (voice == _gulls.end()) return;
    // Other roles are less likely but not ruled out, so a bank without any "call" can still be
    // heard.
    const SoundBank::Event* call = _gullPick->Pick([](const auto& event) { return event.role == "call" ? 1 : 0.25f; });
    if (!call) return;

    AudioSource& source = *voice->source;
    voice->follow = bird;
    voice->gain = gullVolume * DbToGain(Random::Range(-3, 1));
    // A call from a bird starts exactly on it. The others scatter by up to 1.5 m, so that a burst
    // does not come from a single point.
    source.Object().SetPosition(bird ? at : at + 1.5f * Random::InsideUnitSphere());
    source.clip = call->clip;
    source.pitch = 1 + Random::Range(-0.06f, 0.06f);
    source.cutoff = Cutoff(at);
    source.volume = voice->gain * _duck;
    // The lead puts even a call without delay a little ahead of the audio clock.
    source.PlayScheduled(AudioSource::Clock() + Lead + delay);
    if (debugLog)
        Log::Info("[Soundscape] gull {} ({}) {:.0f} m{}, hour {:.1f}", call->clip->name, call->role,
                  distance(at, _l->Position()), bird ? " from a visible gull" : "", Hour());
}

Vec3 BeachSoundscape::GullSpot(float minDistance) const
{
    const Vec3 bearing = RandomBearing();
    const float away = Random::Range(std::max(gullDistance.x, minDistance), gullDistance.y);
    return _l->Position() + bearing * away + Up * Random::Range(gullHeight);
}

float BeachSoundscape::Cutoff(Vec3 at) const
{
    // Distance and weather both dull a call: at 45 m the cutoff is 12000 Hz, and full muffling
    // takes it down to 4800 Hz.
    return Lerp(20000.0f, 4000.0f, distance(at, _l->Position()) / Earshot) * (1 - 0.6f * Clamp01(Weather::Muffle()));
}

// Starts a fly-over when one is due and there is no gull sky, then moves the one under way and
// plays its calls as their times come.
void BeachSoundscape::UpdateFlyover(float activity)
{
    if (!Sky() && Time::Now() >= _nextFlyover) {
        if (activity > 0.2f && _disturb < 0.5f) StartFlyover();
        // The next time is set even if this fly-over was passed over. At an activity of 0.25 or
        // less the default interval stretches to between 280 and 640 s.
        _nextFlyover = Time::Now() + Random::Range(flyoverInterval) / std::max(activity, 0.25f);
    }
    if (Time::Now() >= _flyEnd) return;

    AudioSource& source = *_flyer.source;
    source.Object().SetPosition(source.Object().Position() + _flyVel * Time::Delta());
    source.volume = _duck * _flyer.gain;
    if (_flyCalls.empty() || Time::Now() < _flyCalls.front()) return;
    // Removed before the pick, so a call for which nothing can be picked is skipped and not tried
    // again each frame.
    _flyCalls.erase(_flyCalls.begin());
    if (const auto* call = _flyPick->Pick([](const auto& event) { return event.role == "flyover" ? 1 : 0.3f; })) {
        source.clip = call->clip;
        source.pitch = 1 + Random::Range(-0.05f, 0.05f);
        source.Play();
    }
}

// The path is a straight line fixed at the start: from 45 m behind the listener to 45 m ahead, up
// to 12 m to one side. At the default 9 m/s that takes 10 s.
void BeachSoundscape::StartFlyover()
{
    const Vec3 heading = RandomBearing();
    const Vec3 aside = cross(Up, heading) * Random::Range(-12, 12);
    _flyer.source->Object().SetPosition(_l->Position() - heading * (FlyoverLength / 2) + aside +
                                        Up * Random::Range(8, 18));
    _flyer.gain = gullVolume;
    _flyVel = heading * flyoverSpeed;

    const float seconds = FlyoverLength / flyoverSpeed;
    _flyEnd = Time::Now() + seconds;
    _flyCalls.clear();
    // Each call falls between 0.2 and 0.8 of its own equal slot, which keeps the list in the order
    // UpdateFlyover relies on. Two calls in 10 s come at 1 to 4 s and at 6 to 9 s.
    for (int i = 0, count = Random::RangeInt(2, 4); i < count; ++i)
        _flyCalls.push_back(Time::Now() + seconds * (i + 0.5f + Random::Range(-0.3f, 0.3f)) / count);
}

}  // namespace Quillmarsh::Audio
