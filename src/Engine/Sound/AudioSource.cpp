/*
 * Turns where a source stands into the gain, pitch and cut-off of a mixer channel. `Begin` claims
 * a channel on first use and keeps it from sound to sound until `OnDisable` gives it back;
 * `AdjustAll` then refreshes the sources that are playing. While no channel is held, `_channel` is
 * -1 and the source counts as not playing.
 */
#include "Engine/Sound/AudioSource.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/SoundOutput.h"

namespace Quillmarsh::inline Engine {
namespace {

Mixer& TheMixer()
{
    return SoundOutput::Current().mixer;
}

/// Where a point is for the listener: x to the right, z ahead.
Vec3 AsHeard(Vec3 point)
{
    const auto* listener = Scene::First<AudioListener>();
    return listener ? conjugate(listener->Object().Rotation()) * (point - listener->Object().Position()) : point;
}

}  // namespace

double AudioSource::Clock()
{
    return TheMixer().Clock();
}

void AudioSource::Stop()
{
    if (Playing()) TheMixer().Play(_channel, {});
}

bool AudioSource::Playing() const
{
    return _channel >= 0 && TheMixer().Playing(_channel);
}

float AudioSource::Position() const
{
    return Playing() ? TheMixer().Position(_channel) : 0;
}

void AudioSource::AdjustAll()
{
    for (AudioSource& source : Scene::All<AudioSource>())
        if (source.Playing()) source.Adjust();
}

void AudioSource::OnDisable()
{
    if (_channel >= 0) TheMixer().Release(std::exchange(_channel, -1));
}

void AudioSource::Begin(double time, float offset)
{
    if (_channel < 0 && Live()) _channel = TheMixer().Claim();
    if (_channel < 0) return;
    // Forgets the distance of the last sound, so that a source moved in the meantime does not
    // start with a Doppler shift.
    _lastDistance.reset();
    // Has to come before `Play`: a new voice takes its first pitch and cut-off from the channel as
    // they are, without gliding.
    Adjust();
    TheMixer().Play(_channel, {synthesizer ? nullptr : clip, synthesizer, time, std::max(0.0f, offset)});
}

void AudioSource::Adjust()
{
    constexpr float WidestPan = 0.85f;  // the far ear never hears nothing
    const Vec3 heard = AsHeard(Object().Position());
    const float metres = length(heard);
    const float pan = WidestPan * spatialBlend * Normalized(heard).x * std::max(std::cos(spread * Deg2Rad / 2), 0.0f);
    // The squares add up to 2 wherever the sound is, so panning keeps its power. Straight ahead
    // both ears get 1; at a pan of 0.85 they get about 0.39 and 1.36.
    const Vec2 equalPower(std::sqrt(1 - pan), std::sqrt(1 + pan));
    TheMixer().Adjust(_channel, {equalPower * volume * Lerp(1, Attenuation(metres), spatialBlend),
                                 pitch * DopplerFactor(metres), cutoff});
}

float AudioSource::Attenuation(float metres) const
{
    if (rolloff == Rolloff::Linear) return 1 - InverseLerp(minDistance, maxDistance, metres);
    // With a `minDistance` of 1, a source at 2 metres is heard at 0.5, and one at half a metre at
    // 1.
    return minDistance / Clamp(metres, minDistance, maxDistance);
}

float AudioSource::DopplerFactor(float metres)
{
    constexpr float SpeedOfSound = 343;
    constexpr float Fastest = 40;  // anything faster has jumped, not flown
    const std::optional<float> before = std::exchange(_lastDistance, metres);
    // There is no speed without an earlier distance, nor while time stands still, where the
    // division below would be by zero.
    if (!before || Time::Delta() <= 0) return 1;
    const float receding = (metres - *before) / Time::Delta();
    return std::abs(receding) > Fastest ? 1 : SpeedOfSound / (SpeedOfSound + dopplerLevel * receding);
}

}  // namespace Quillmarsh::inline Engine
