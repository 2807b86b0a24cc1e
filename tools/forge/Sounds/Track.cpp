/*
 * Mixes synthesised sounds into one buffer of stereo frames, then shapes and measures it. Pings
 * and echoes are summed onto what `frames` already holds, so sounds can overlap. Echoes, fade and
 * gain act on the buffer as it stands, so whatever is added after them goes without. The filter
 * carries its state from sample to sample, while the wander is fixed once built.
 */
#include "Track.h"

namespace Quillmarsh::Forge {

void Resonator::Tune(float hertz, float q, int sampleRate)
{
    // The tangent shoots up towards half the sample rate, hence the cap: at 32000, a centre above
    // 15040 is tuned to 15040.
    _g = std::tan(Pi * std::min(hertz / sampleRate, 0.47f));
    _damping = 1 / q;
}

float Resonator::Pass(float input)
{
    const float band = (_band + _g * (input - _low)) / (1 + _g * (_g + _damping));
    _band = 2 * band - _band;
    _low += 2 * _g * band;
    return band * _damping;
}

Wander::Wander(SeededRandom& random, float turnsPerSecond, float seconds)
    : _rate(turnsPerSecond), _knots(CeilToInt(turnsPerSecond * seconds) + 2)
{
    for (float& knot : _knots)
        knot = random.Range(-1, 1);
}

float Wander::At(float time) const
{
    // The two spare knots keep the upper index valid: 2.5 turns over 2 seconds make 7 knots, and
    // any time from 2 on stays at 5, between knots 5 and 6.
    const float along = Clamp(time * _rate, 0, static_cast<float>(_knots.size() - 2));
    return Lerp(_knots[FloorToInt(along)], _knots[FloorToInt(along) + 1], Smoothstep(Fract(along)));
}

void Track::AddPing(float start, float hertz, float decayPerSecond, float glide, Vec2 level)
{
    const float keep = std::exp(-decayPerSecond / sampleRate);
    float phase = 0;
    float step = Tau * hertz / sampleRate;
    const float climb = step * glide / sampleRate;
    float ringing = 1;
    // Ends when the ring has sunk to 0.004, after about 5.5 / decayPerSecond seconds, or when the
    // pitch nears half the sample rate, where a step is Pi.
    for (auto i = CeilToInt<std::size_t>(start * sampleRate); i < frames.size() && ringing > 0.004f && step < 3; ++i) {
        frames[i] += level * (ringing * std::sin(phase));
        phase += step += climb;
        ringing *= keep;
    }
}

void Track::AddEchoes(SeededRandom& random, float seconds, float level)
{
    constexpr int Returns = 60;
    // Copied first, so that no return is itself echoed.
    const std::vector<Vec2> direct = frames;
    for (int i = 0; i < Returns; ++i) {
        const float late = random.Range(0.05f, 1);
        const Vec2 gain = Vec2{random.Range(-1, 1), random.Range(-1, 1)} * (level * std::exp(-3.5f * late) / 2);
        const auto delay = RoundToEven<std::size_t>(late * seconds * sampleRate);
        for (std::size_t frame = delay; frame < frames.size(); ++frame)
            frames[frame] += gain * direct[frame - delay];
    }
}

void Track::Fade(float in, float out)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] *= std::sin(Pi / 2 * Clamp01(TimeOf(i) / in)) *
                     std::sin(Pi / 2 * Clamp01(TimeOf(frames.size() - 1 - i) / out));
}

std::vector<float> Track::Envelope() const
{
    // Entry n is the energy of the first n frames, so each window costs one subtraction. At 32000
    // it reaches 800 frames either way and moves on by 32.
    std::vector<double> energyBefore(1, 0);
    for (const Vec2 frame : frames)
        energyBefore.push_back(energyBefore.back() + dot(frame, frame) / 2);

    const std::size_t half = sampleRate / 40;
    std::vector<float> envelope;
    for (std::size_t at = 0; at < frames.size(); at += sampleRate / 1000) {
        const double energy = energyBefore[std::min(at + half, frames.size())] - energyBefore[at - std::min(at, half)];
        envelope.push_back(static_cast<float>(std::sqrt(energy / static_cast<double>(2 * half))));
    }
    return envelope;
}

float Track::Loudness() const
{
    double energy = 0;
    for (const Vec2 frame : frames)
        energy += dot(frame, frame) / 2;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(frames.size())));
}

float Track::Highest() const
{
    float highest = 0;
    for (const Vec2 frame : frames)
        highest = std::max({highest, std::abs(frame.x), std::abs(frame.y)});
    return highest;
}

void Track::Amplify(float gain)
{
    for (Vec2& frame : frames)
        frame *= gain;
}

}  // namespace Quillmarsh::Forge
