/*
 * Plays a clip or a synthesizer into blocks of frames. `Mix` leaves out the frames before the
 * start, moves pitch and cut-off towards what is wanted, and has `Add` make the sound, filter it
 * and ramp its gain. The values reached stay in `_now`, where the next block or `FadeOut` goes on
 * from. A clip that has run out resets the whole voice, which makes it inactive.
 */
#include "Engine/Sound/Voice.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr float GlideSeconds = 0.025f;

Vec2 FrameOf(const AudioClip& clip, std::int64_t frame)
{
    // Silence outside the clip lets the spline ask for one frame before and two after the current
    // position at either end.
    if (frame < 0 || frame >= clip.Frames()) return Vec2(0);
    const std::int16_t* samples = &clip.samples[frame * clip.channels];
    return Vec2(samples[0], samples[clip.channels - 1]) / 32768.0f;
}

/// Catmull and Rom's spline between b and c. A straight line would dull the sound by turns as the pitch drifts.
Vec2 Between(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t)
{
    // At t = 0 this is exactly b and at t = 1 exactly c, so a clip at the output's rate and a
    // pitch of 1 passes through unchanged.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Voice::Voice(const AudioClip* clip, Synthesizer* synthesizer, std::int64_t startFrame, float offset)
    : _clip(clip),
      _synthesizer(synthesizer),
      _startFrame(startFrame),
      _position(clip ? double{offset} * clip->sampleRate : 0)
{}

void Voice::Mix(std::span<Vec2> block, std::int64_t clock, const VoiceSettings& wanted)
{
    // Starts within a block if need be: with a start at frame 1000 and a clock of 960, 40 of 128
    // frames stay untouched and 88 are mixed.
    block = block.subspan(Waiting(static_cast<int>(block.size()), clock));
    if (block.empty()) return;
    if (!std::exchange(_begun, true)) {
        _now = wanted;
        if (_position > 0 || _synthesizer) _now.gain = Vec2(0);  // only a clip's own beginning is sure to be soft
    }
    // A full block covers about 10% of the way, as 128 / 1200 = 0.107. Shorter blocks cover less,
    // so the glide takes the same time however the device cuts its buffers.
    const float share = 1 - std::exp(-static_cast<float>(block.size()) / (GlideSeconds * OutputSampleRate));
    _now.pitch = Lerp(_now.pitch, wanted.pitch, share);
    _now.cutoff = Lerp(_now.cutoff, wanted.cutoff, share);
    Add(block, Lerp(_now.gain, wanted.gain, share));
    EndIfPlayedOut();
}

void Voice::FadeOut(std::span<Vec2> block)
{
    if (Active() && _begun) Add(block, Vec2(0));
}

void Voice::Skip(int frames, std::int64_t clock, const VoiceSettings& wanted)
{
    frames -= Waiting(frames, clock);
    // Makes the next `Mix` take its settings afresh and, once past the clip's beginning, rise from
    // silence.
    _begun = false;
    if (_synthesizer) return _synthesizer->Skip(frames);
    _position += static_cast<double>(frames) * wanted.pitch * _clip->sampleRate / OutputSampleRate;
    EndIfPlayedOut();
}

int Voice::Waiting(int frames, std::int64_t clock) const
{
    return static_cast<int>(std::clamp<std::int64_t>(_startFrame - clock, 0, frames));
}

void Voice::Add(std::span<Vec2> block, Vec2 gainAtEnd)
{
    std::array<Vec2, Block> scratch{};
    const std::span<Vec2> own(scratch.data(), block.size());
    if (_synthesizer)
        _synthesizer->Synthesize({&own.front().x, 2 * own.size()});
    else
        Resample(own);
    Filter(own);

    const Vec2 step = (gainAtEnd - _now.gain) / static_cast<float>(own.size());
    // Counting from i + 1 brings the last frame to `gainAtEnd` exactly, and the next block carries
    // on from there without a step.
    for (std::size_t i = 0; i < own.size(); ++i)
        block[i] += own[i] * (_now.gain + step * static_cast<float>(i + 1));
    _now.gain = gainAtEnd;
}

void Voice::Resample(std::span<Vec2> into)
{
    // A clip at 44100 Hz moves 0.91875 of its frames per output frame at a pitch of 1.
    const double step = double{_now.pitch} * _clip->sampleRate / OutputSampleRate;
    for (Vec2& frame : into) {
        const auto whole = ToInt<std::int64_t>(_position);
        frame = Between(FrameOf(*_clip, whole - 1), FrameOf(*_clip, whole), FrameOf(*_clip, whole + 1),
                        FrameOf(*_clip, whole + 2), static_cast<float>(_position - static_cast<double>(whole)));
        _position += step;
    }
}

// The cut-off is held to 22000 Hz at most because the tangent grows without bound towards half the
// output rate, 24000 Hz.
void Voice::Filter(std::span<Vec2> frames)
{
    // A Butterworth low-pass as a state-variable filter, which stays calm while its cut-off moves (Simper, "Linear
    // trapezoidal integrated SVF").
    const float g = std::tan(Pi * Clamp(_now.cutoff, 10, VoiceSettings::Unfiltered) / OutputSampleRate);
    const float damped = 1 / (1 + g * (g + std::sqrt(2.0f)));
    // Keeps the fading filter state away from denormal numbers, which many processors handle
    // slowly.
    constexpr float AboveDenormals = 1e-20f;
    auto& [band, low] = _filterState;
    for (Vec2& frame : frames) {
        const Vec2 bandNow = damped * (band + g * (frame + AboveDenormals - low));
        frame = low + g * bandNow;
        band = 2.0f * bandNow - band;
        low = 2.0f * frame - low;
    }
}

void Voice::EndIfPlayedOut()
{
    // Clears the pointers too, so the voice no longer reads the clip. A synthesizer has no end and
    // is left alone.
    if (_clip && _position >= static_cast<double>(_clip->Frames())) *this = {};
}

}  // namespace Quillmarsh::inline Engine
