#pragma once

#include "Engine/Core/Random.h"

#include <span>
#include <vector>

namespace Quillmarsh::Forge {

/// A two-pole filter that lets a band through.
class Resonator {
public:
    /// `q` is the centre over the width.
    void Tune(float hertz, float q, int sampleRate);
    float Pass(float input);

private:
    float _g = 0, _damping = 1, _band = 0, _low = 0;
};

/// A smooth random wander between -1 and 1.
class Wander {
public:
    Wander(SeededRandom& random, float turnsPerSecond, float seconds);
    float At(float time) const;

private:
    float _rate;
    std::vector<float> _knots;
};

/// A stereo sound being made. Times are seconds, and a pan runs from -1, left, to 1.
struct Track {
    int sampleRate;
    std::vector<Vec2> frames;

    Track(int rate, float seconds) : sampleRate(rate), frames(RoundToEven(rate * seconds), Vec2(0)) {}

    static Vec2 Panned(float pan) { return {std::sqrt(1 - pan), std::sqrt(1 + pan)}; }

    float Seconds() const { return TimeOf(frames.size()); }
    float TimeOf(std::size_t frame) const { return static_cast<float>(frame) / sampleRate; }

    /// A band of noise, another in each ear, whose level is loudness(time) for the left and the right.
    void AddNoise(SeededRandom& random, float hertz, float q, auto&& loudness);
    /// A tone that is struck and rings out, while its pitch climbs by `glide` times itself per second.
    void AddPing(float start, float hertz, float decayPerSecond, float glide, Vec2 level);
    /// Calls add(time) at random moments, rate(time) times a second.
    void Scatter(SeededRandom& random, auto&& rate, auto&& add) const;
    /// The faint, scattered return of a sound in the open.
    void AddEchoes(SeededRandom& random, float seconds, float level);
    void Fade(float in, float out);

    /// The root mean square over a twentieth of a second around each millisecond.
    std::vector<float> Envelope() const;
    float Loudness() const;
    float Highest() const;
    void Amplify(float gain);
};

void Track::AddNoise(SeededRandom& random, float hertz, float q, auto&& loudness)
{
    constexpr std::size_t Run = 16;
    const float toUnitPower = std::sqrt(3 * sampleRate * q / (Pi * hertz));
    std::array<Resonator, 2> ears;
    for (Resonator& ear : ears)
        ear.Tune(hertz, q, sampleRate);
    Vec2 level(0);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i % Run == 0) level = Vec2(loudness(TimeOf(i))) * toUnitPower;
        frames[i] += level * Vec2{ears[0].Pass(random.Range(-1, 1)), ears[1].Pass(random.Range(-1, 1))};
    }
}

void Track::Scatter(SeededRandom& random, auto&& rate, auto&& add) const
{
    constexpr float Tick = 0.001f;
    for (int tick = 0; tick * Tick < Seconds(); ++tick)
        for (int due = FloorToInt(rate(tick * Tick) * Tick + random.Value()); due > 0; --due)
            add((tick + random.Value()) * Tick);
}

}  // namespace Quillmarsh::Forge
