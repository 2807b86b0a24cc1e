#pragma once

#include "Engine/Sound/Synthesizer.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Quillmarsh::Demo {

/// Makes surf, wind, water around the legs, rain and the interface's clicks out of filtered noise, on the audio thread.
///
/// The main thread sets the atomics once per frame. The synthesizer keeps a swash clock of its own, which runs a
/// little fast or slow until it agrees with the game's.
class AmbienceSynth : public Synthesizer {
public:
    std::atomic<float> surfGain = 0;
    std::atomic<float> windGain = 0;
    std::atomic<float> sloshGain = 0;
    std::atomic<float> rainGain = 0;
    std::atomic<float> rainDensity = 0;
    std::atomic<float> muffle = 0;
    std::atomic<float> windiness = 0;
    std::atomic<float> swashPeriod = 9;
    std::atomic<float> runup = 0.3f;
    std::atomic<float> passPhase = -1;  ///< At which a bore passes the legs; -1 when none does.
    std::atomic<float> drift = 0;       ///< Seconds by which the clock is behind.
    std::atomic<double> resyncTo = 0;   ///< Where the clock jumps once `resync` is set.
    std::atomic<bool> resync = false;

    /// Seconds; over the period, it is the phase of the swash at the walker.
    double Clock() const { return _time; }
    /// Whether a sample has ever been too loud or not a number, and the filters were cleared.
    bool WentBad() const { return _bad; }

    void Synthesize(std::span<float> stereo) override;
    void Skip(int frames) override;

private:
    /// What changes slowly enough to be worked out once for a run of samples.
    struct Levels {
        float roar = 0;
        float hiss = 0;
        float wind = 0;
        float slosh = 0;
        float rain = 0;
        float brightness = 0;  ///< The coefficient of the roar's filter.
        float openness = 1;    ///< The coefficient of the muffle's.
        float dropChance = 0;
    };

    /// The states of one ear's filters. Each ear has noise of its own, which makes the sound wide.
    struct Ear {
        float brown, lp, hiss, hp, w1, w2, s1, s2, r1, drop, dropLp, muf;
    };

    void Glide();
    Levels Wanted() const;
    float Sample(Ear& ear);
    float ClickSample();
    float Noise();
    void ClearState();

    std::atomic<double> _time = 0;
    std::atomic<bool> _bad = false;
    Levels _levels;
    std::array<Ear, 2> _ears{};
    float _clickEnv = 0;
    float _clickLp = 0;
    std::uint32_t _seed = 22222;
};

}  // namespace Quillmarsh::Demo
