#pragma once

#include <span>

namespace Quillmarsh::inline Engine {

inline constexpr int OutputSampleRate = 48000;

/// A sound that is made as it plays. Both calls come on the audio thread, and must not allocate, lock or log.
class Synthesizer {
public:
    virtual ~Synthesizer() = default;

    /// Writes the next frames, left and right in turn, at `OutputSampleRate`.
    virtual void Synthesize(std::span<float> stereo) = 0;
    /// Lets that many frames go by while nobody listens.
    virtual void Skip(int frames) = 0;
};

}  // namespace Quillmarsh::inline Engine
