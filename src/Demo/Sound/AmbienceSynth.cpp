/*
 * Fills the stereo buffer in runs of up to 16 frames. A run first moves the swash clock, then lets
 * the levels glide towards what the clock and the main thread's atomics ask for, and then filters
 * fresh noise into samples with those levels held still. The clock has to move first, because the
 * surf's phase is read from it.
 */
#include "Demo/Sound/AmbienceSynth.h"

#include "Audio/ClickSignal.h"
#include "Engine/Core/Math.h"

#include <utility>

namespace Quillmarsh::Demo {
namespace {

constexpr std::size_t RunFrames = 16;

float Sine(double radians)
{
    return static_cast<float>(std::sin(radians));
}

float Gusts(double t, float windiness)
{
    const float breeze = 0.7f + 0.3f * Sine(0.13 * t) * Sine(0.071 * t + 1.3);
    return Lerp(breeze, 0.45f + 0.55f * std::abs(Sine(0.41 * t) * Sine(0.17 * t + 0.7)), windiness);
}

float Surge(float secondsSinceBore)
{
    return secondsSinceBore < 6 ? std::exp(-secondsSinceBore / 1.4f) * Clamp01(secondsSinceBore / 0.2f) : 0;
}

float Lapping(double t)
{
    return 0.35f * (0.35f + 0.65f * std::abs(Sine(2.1 * t + 2 * std::sin(0.37 * t))));
}

/// One step of a one-pole low-pass filter.
float Follow(float& state, float input, float coefficient)
{
    return state += (input - state) * coefficient;
}

/// One step of a decay, which ends at 0 instead of in the processor's slow, denormal numbers.
void Decay(float& level, float factor)
{
    // NaN fails the comparison too and becomes 0. With a factor of 1 nothing happens but this
    // flush.
    level = std::abs(level) > 1e-9f ? level * factor : 0;
}

}  // namespace

void AmbienceSynth::Synthesize(std::span<float> stereo)
{
    constexpr float Absurd = 4;
    while (!stereo.empty()) {
        const std::span<float> run = stereo.first(std::min(2 * RunFrames, stereo.size()));
        stereo = stereo.subspan(run.size());
        Skip(static_cast<int>(run.size() / 2));
        Glide();
        _clickEnv = std::max(_clickEnv, Audio::ClickSignal::TakeClick());

        float click = 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (i % 2 == 0) click = ClickSample();
            run[i] = Sample(_ears[i % 2]) + click;
            // NaN makes this comparison false, so it falls through to the reset just as a sample
            // that is too loud does.
            if (std::abs(run[i]) < Absurd) continue;
            ClearState();
            run[i] = click = 0;
        }
    }
}

void AmbienceSynth::Skip(int frames)
{
    constexpr float MostHurry = 0.04f;
    // The flag is read before the target, the reverse of the order in which `DemoAmbience` writes
    // them, so a set flag means that its target is there.
    const double from = resync.exchange(false) ? resyncTo.load() : _time.load();
    // A drift of 0.05 s runs the clock 2.5% fast; from 0.08 s on the limit of 4% holds.
    _time = from + frames * (1.0 + Clamp(0.5f * drift, -MostHurry, MostHurry)) / OutputSampleRate;
}

/// The gains come once per frame, and would be heard as steps.
void AmbienceSynth::Glide()
{
    // At 48000 Hz, 8 ms are 384 frames, so each run of 16 covers 1/24 of the way that is left.
    constexpr float Share = RunFrames / (0.008f * OutputSampleRate);
    const Levels wanted = Wanted();
    for (const auto level : {&Levels::roar, &Levels::hiss, &Levels::wind, &Levels::slosh, &Levels::rain,
                             &Levels::brightness, &Levels::openness}) {
        Follow(_levels.*level, wanted.*level, Share);
        Decay(_levels.*level, 1);
    }
    _levels.dropChance = wanted.dropChance;
}

AmbienceSynth::Levels AmbienceSynth::Wanted() const
{
    const double t = _time;
    const float period = swashPeriod;
    const float rise = runup;
    const auto phase = static_cast<float>(Fract(t / period));

    // The roar swells with the run-up; the hiss takes over as the water turns, and is gone before the next wave.
    const float roar = 0.56f * std::exp(-phase / (0.62f * rise)) * (1 - std::exp(-4 * period * phase));
    // With a run-up of 0.3 the backwash comes in between phases 0.165 and 0.375 and decays from
    // 0.3 on. The last factor takes it to 0 by phase 1, so that the wrap makes no jump.
    const float backwash = Smoothstep(InverseLerp(0.55f * rise, 1.25f * rise, phase)) *
                           std::exp(-3.5f * std::max(phase - rise, 0.0f)) * (1 - Smoothstep((phase - 0.88f) / 0.12f));
    const float bore = passPhase;
    // The wrap carries a bore over into the next wave: one at 0.9, seen at phase 0.1, is 0.2 of a
    // period old.
    const float surge = bore >= 0 ? Surge(period * Fract(phase - bore)) : 0;
    return {.roar = surfGain * (0.25f + 1.6f * roar),
            .hiss = surfGain * 0.18f * (0.5f * roar + 0.55f * backwash),
            .wind = windGain * 3 * Gusts(t, windiness),
            .slosh = sloshGain * 4 * (1.3f * surge + Lapping(t)),
            .rain = rainGain,
            .brightness = 0.02f + 0.06f * roar,
            .openness = 1 - 0.88f * Clamp01(muffle),
            .dropChance = 0.0012f * rainDensity};
}

float AmbienceSynth::Sample(Ear& ear)
{
    const float white = Noise();
    ear.brown = Clamp(0.998f * ear.brown + 0.05f * white, -1, 1);
    const float roar = Follow(ear.lp, 0.3f * white + ear.brown, _levels.brightness);
    const float hiss = Follow(ear.hiss, white - std::exchange(ear.hp, white), 0.25f);

    const float windy = Follow(ear.w1, white, 0.06f);
    const float wind = windy - Follow(ear.w2, windy, 0.06f);
    const float watery = Follow(ear.s1, white, 0.09f);
    const float slosh = watery - Follow(ear.s2, watery, 0.03f);

    // At 48000 Hz and a density of 1 this starts about 58 drops a second in each ear, of strength
    // 0.25 to 1.
    if (0.5f * Noise() + 0.5f < _levels.dropChance) ear.drop = std::max(ear.drop, 0.625f + 0.375f * Noise());
    const float rain =
        0.35f * (white - Follow(ear.r1, white, 0.45f)) + 1.4f * Follow(ear.dropLp, white * ear.drop, 0.55f);
    Decay(ear.drop, 0.975f);
    Decay(ear.dropLp, 1);

    const float sum =
        _levels.roar * roar + _levels.hiss * hiss + _levels.wind * wind + _levels.slosh * slosh + _levels.rain * rain;
    return Follow(ear.muf, sum, _levels.openness);
}

float AmbienceSynth::ClickSample()
{
    const float click = 0.35f * Follow(_clickLp, _clickEnv * Noise(), 0.35f);
    Decay(_clickEnv, 0.9985f);
    Decay(_clickLp, 1);
    return click;
}

/// From -1 to 1 (Marsaglia's xorshift).
float AmbienceSynth::Noise()
{
    // The seed must not be 0, which these steps would leave at 0 for good.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    return static_cast<float>(_seed & 0xFFFFFF) * 0x1p-23f - 1;
}

void AmbienceSynth::ClearState()
{
    _ears = {};
    _levels = {};
    _clickEnv = _clickLp = 0;
    // A finite time is kept, so that the surf goes on in phase.
    if (!std::isfinite(_time)) _time = 0;
    _bad = true;
}

}  // namespace Quillmarsh::Demo
