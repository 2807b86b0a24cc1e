#pragma once

#include "Engine/Core/Files.h"

#include <cmath>
#include <memory>

namespace Quillmarsh::inline Engine {

inline float DbToGain(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

/// A recorded sound in memory.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 1;                   ///< 1 or 2.
    std::vector<std::int16_t> samples;  ///< The channels take turns.

    /// From samples between -1 and 1; one that is not a number becomes 0.
    static AudioClip FromFloats(std::span<const float> interleaved, int sampleRate, int channels);
    /// Reads 16-bit PCM in one or two channels.
    static Result<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes);
    Bytes EncodeWav() const;

    std::int64_t Frames() const { return std::ssize(samples) / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / sampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Quillmarsh::inline Engine
