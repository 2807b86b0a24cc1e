#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Sound/Voice.h"

#include <optional>

namespace Quillmarsh::inline Engine {

/// The ears. Of several, the first on an active object counts; without any, all is heard as if from the origin.
class AudioListener : public Component {};

/// Plays one sound at a time from where its object is. Its fields may change at any time, and are heard from the end
/// of the frame.
class AudioSource : public Component {
public:
    enum class Rolloff {
        Logarithmic,  ///< Half as loud at twice `minDistance`, and no softer beyond `maxDistance`.
        Linear,       ///< Silent at `maxDistance`.
    };

    AudioClipPtr clip;
    std::shared_ptr<Synthesizer> synthesizer;  ///< Plays without end in place of a clip.
    float volume = 1;
    float pitch = 1;
    float cutoff = VoiceSettings::Unfiltered;  ///< Hertz.

    float spatialBlend = 0;  ///< From 0, in the head, to 1, at its place.
    float spread = 0;        ///< Degrees: a point is 0, and at 180 it has no direction.
    float dopplerLevel = 0;  ///< 1 is true to life.
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    /// The audio clock, in seconds.
    static double Clock();

    /// At once, from so many seconds into the clip.
    void Play(float offset = 0) { Begin(0, offset); }
    /// From the clip's beginning, on the very sample at which the audio clock reaches `time`.
    void PlayScheduled(double time) { Begin(time, 0); }
    void Stop();
    /// Also while it waits for a scheduled start.
    bool Playing() const;
    /// Seconds into the clip.
    float Position() const;

    /// For the host: tells the mixer how each playing source is heard now.
    static void AdjustAll();

private:
    void OnDisable() override;

    void Begin(double time, float offset);
    void Adjust();
    float Attenuation(float metres) const;
    float DopplerFactor(float metres);

    int _channel = -1;
    std::optional<float> _lastDistance;
};

}  // namespace Quillmarsh::inline Engine
