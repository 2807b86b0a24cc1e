/*
 * Measures stereo samples and makes test tones. The samples are interleaved, left first, so the
 * value of a `Side` is also the offset of that ear's first sample.
 */
#pragma once

#include "Engine/Sound/AudioClip.h"
#include "Engine/Sound/Synthesizer.h"

#include <span>

namespace Quillmarsh::Testing {

enum Side { LeftEar, RightEar };

/// The root mean square of one ear of stereo samples, in decibels.
inline float LevelDb(std::span<const float> stereo, Side side)
{
    // Not zero, so that silence gives a very low level and not the logarithm of zero.
    double energy = 1e-20;
    for (std::size_t i = side; i < stereo.size(); i += 2)
        energy += stereo[i] * stereo[i];
    // One ear has half the samples, hence the 2. Four samples of 0.5 in a span of 8 have energy 1,
    // so the mean is 0.25, about -6 dB.
    return static_cast<float>(10 * std::log10(2 * energy / static_cast<double>(stereo.size())));
}

/// The second at which stereo samples are loudest, over a twentieth of a second.
inline double LoudestMoment(std::span<const float> stereo, int sampleRate = OutputSampleRate)
{
    // Counts both ears: at 48000 Hz it is 2 * 2400 = 4800 samples.
    const std::size_t window = 2 * std::size_t(sampleRate / 20);
    double energy = 0, most = 0, moment = 0;
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        // A running sum: the newest sample enters, and the one that is a window older leaves.
        energy += double{stereo[i]} * stereo[i] - (i >= window ? double{stereo[i - window]} * stereo[i - window] : 0);
        if (energy > most)
            std::tie(most, moment) = std::pair(energy, (static_cast<double>(i) - window / 2.0) / 2 / sampleRate);
    }
    return moment;
}

inline AudioClipPtr Tone(float hertz, float seconds)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * OutputSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<float>(0.5 * std::cos(6.283185307179586 * hertz * static_cast<double>(i) / OutputSampleRate));
    return std::make_shared<AudioClip>(AudioClip::FromFloats(samples, OutputSampleRate, 1));
}

}  // namespace Quillmarsh::Testing
