/*
 * Adds up the voices of the channels and carries orders to them from the main thread. `Play`
 * numbers an order, puts it into a ring and publishes it through `_ordersGiven`; `TakeOrders` puts
 * its voice on the channel at the start of a block and confirms it through `_ordersTaken`. For
 * each block `Render` takes orders, mixes, reports and masters, in that order, as the voices need
 * the clock of the block's beginning.
 */
#include "Engine/Sound/Mixer.h"

namespace Quillmarsh::inline Engine {

int Mixer::Claim()
{
    const auto free = std::ranges::find(_channels, false, &Channel::claimed);
    if (free == _channels.end()) return -1;
    free->claimed = true;
    return static_cast<int>(free - _channels.begin());
}

void Mixer::Release(int channel)
{
    Play(channel, {});
    _channels[channel].claimed = false;
}

void Mixer::Play(int channel, Sound sound)
{
    const std::uint64_t taken = _ordersTaken;
    const std::uint64_t number = _ordersGiven + 1;
    // Once the order that replaced a sound is taken, the audio thread holds no pointer to it.
    // Letting go here keeps the freeing of memory on the main thread.
    std::erase_if(_retired, [&](const auto& retired) { return retired.first <= taken; });
    // With 512 slots and nothing taken, order 512 still fits, but order 513 would overwrite order
    // 1 before it is read.
    if (number - taken > _orders.size()) return;  // the device has stopped asking, so nothing is heard anyway

    const auto startFrame = RoundToEven<std::int64_t>(sound.startTime * OutputSampleRate);
    _orders[number % _orders.size()] = {channel, {sound.clip.get(), sound.synthesizer.get(), startFrame, sound.offset}};
    _retired.emplace_back(number, std::exchange(_channels[channel].sound, std::move(sound)));
    _channels[channel].ordered = number;
    // Goes last, since from here on the audio thread may read the slot, which must be complete by
    // then.
    _ordersGiven = number;
}

void Mixer::Adjust(int channel, const VoiceSettings& settings)
{
    constexpr float MostPitch = 4;
    // A gain that is not a number would get into `_rumble`, which feeds on its own last value, and
    // spoil every later frame. The channel keeps its former settings instead.
    if (!IsFinite(Vec4(settings.gain, settings.pitch, settings.cutoff))) return;
    Channel& adjusted = _channels[channel];
    adjusted.left = settings.gain.x;
    adjusted.right = settings.gain.y;
    adjusted.pitch = Clamp(settings.pitch, 1 / MostPitch, MostPitch);
    adjusted.cutoff = settings.cutoff;
}

bool Mixer::Playing(int channel) const
{
    const Channel& asked = _channels[channel];
    if (!asked.sound.clip && !asked.sound.synthesizer) return false;
    // An order that is not yet taken counts as playing. Afterwards `playing` holds its number
    // until the voice ends, so what is left from an earlier order does not match.
    return _ordersTaken < asked.ordered || asked.playing == asked.ordered;
}

float Mixer::Position(int channel) const
{
    const Channel& asked = _channels[channel];
    return _ordersTaken < asked.ordered ? asked.sound.offset : asked.position.load();
}

void Mixer::Render(std::span<float> stereo)
{
    while (stereo.size() >= 2) {
        std::array<Vec2, Voice::Block> sum{};
        const std::span<Vec2> block(sum.data(), std::min(sum.size(), stereo.size() / 2));
        TakeOrders(block);
        for (Channel& channel : _channels)
            if (channel.voice.Active()) channel.voice.Mix(block, _clock, channel.Settings());
        Report(static_cast<int>(block.size()));

        for (const Vec2 frame : block) {
            const Vec2 mastered = Master(frame);
            stereo[0] = mastered.x;
            stereo[1] = mastered.y;
            stereo = stereo.subspan(2);
        }
    }
}

void Mixer::Skip(int frames)
{
    TakeOrders({});
    for (Channel& channel : _channels)
        if (channel.voice.Active()) channel.voice.Skip(frames, _clock, channel.Settings());
    Report(frames);
}

void Mixer::TakeOrders(std::span<Vec2> fadeInto)
{
    for (std::uint64_t number = _ordersTaken + 1; number <= _ordersGiven; ++number) {
        const Order& order = _orders[number % _orders.size()];
        Channel& channel = _channels[order.channel];
        // The old voice must sound out before it is overwritten below. `Skip` passes no block, so
        // nothing fades there.
        if (!fadeInto.empty()) channel.voice.FadeOut(fadeInto);
        channel.voice = order.voice;
        channel.position = channel.voice.Position();
        channel.playing = channel.voice.Active() ? number : 0;
        // Comes after `position` and `playing`, so that a main thread that sees the order as taken
        // also sees their new values.
        _ordersTaken = number;
    }
}

void Mixer::Report(int frames)
{
    for (Channel& channel : _channels) {
        if (channel.playing == 0) continue;
        channel.position = channel.voice.Position();
        if (!channel.voice.Active()) channel.playing = 0;
    }
    _clock += frames;
}

/// Takes out what is too low to hear, and bends what is too loud instead of cutting it.
Vec2 Mixer::Master(Vec2 frame)
{
    constexpr float RumbleHertz = 25;
    constexpr float Knee = 0.7f;
    constexpr float Headroom = 0.28f;
    _rumble += (frame - _rumble) * (Tau * RumbleHertz / OutputSampleRate);
    frame -= _rumble;
    // A sample of 1 is 0.3 over the knee, of which about 0.145 is kept, giving 0.845. However loud
    // the input, the result stays within 0.7 + 0.28 = 0.98.
    const Vec2 over = max(abs(frame) - Knee, 0.0f);
    return frame - sign(frame) * (over - over * Headroom / (Headroom + over));
}

}  // namespace Quillmarsh::inline Engine
