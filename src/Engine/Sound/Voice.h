#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Sound/AudioClip.h"
#include "Engine/Sound/Synthesizer.h"

namespace Quillmarsh::inline Engine {

/// How a sound is to be heard at this moment.
struct VoiceSettings {
    static constexpr float Unfiltered = 22000;

    Vec2 gain{0};  ///< Left and right.
    float pitch = 1;
    float cutoff = Unfiltered;  ///< Hertz, of the low-pass filter.
};

/// One sound being played, on the audio thread. It glides towards its settings, so that no change is heard as a click.
class Voice {
public:
    /// The most frames that one call may mix.
    static constexpr int Block = 128;

    Voice() = default;
    /// Plays a clip, from `offset` seconds into it, or a synthesizer, once the audio clock has reached `startFrame`.
    Voice(const AudioClip* clip, Synthesizer* synthesizer, std::int64_t startFrame, float offset);

    bool Active() const { return _clip || _synthesizer; }
    /// Seconds into the clip.
    float Position() const { return _clip ? static_cast<float>(_position / _clip->sampleRate) : 0; }

    /// Adds its sound to the block that begins at `clock`.
    void Mix(std::span<Vec2> block, std::int64_t clock, const VoiceSettings& wanted);
    /// Adds its last sound, fading to nothing over the block.
    void FadeOut(std::span<Vec2> block);
    /// Moves on as `Mix` does, without a sound.
    void Skip(int frames, std::int64_t clock, const VoiceSettings& wanted);

private:
    /// How many of so many frames pass before it begins.
    int Waiting(int frames, std::int64_t clock) const;
    void Add(std::span<Vec2> block, Vec2 gainAtEnd);
    void Resample(std::span<Vec2> into);
    void Filter(std::span<Vec2> frames);
    void EndIfPlayedOut();

    const AudioClip* _clip = nullptr;
    Synthesizer* _synthesizer = nullptr;
    std::int64_t _startFrame = 0;
    double _position = 0;  ///< In the clip's frames.
    bool _begun = false;
    VoiceSettings _now;
    std::array<Vec2, 2> _filterState{};
};

}  // namespace Quillmarsh::inline Engine
