#pragma once

#include "Engine/Sound/Voice.h"

#include <atomic>

namespace Quillmarsh::inline Engine {

/// Adds up the sounds that are playing. `Render` or `Skip` is called on the audio thread, or by whoever stands in for
/// it; all else on the main thread. The two share a queue of orders and single atomic values, and no lock.
class Mixer {
public:
    static constexpr int Channels = 64;

    /// What to play on a channel in place of what it plays now; neither a clip nor a synthesizer is silence.
    struct Sound {
        AudioClipPtr clip;
        std::shared_ptr<Synthesizer> synthesizer;
        double startTime = 0;  ///< On the audio clock; a time that has passed means at once.
        float offset = 0;      ///< Seconds into the clip.
    };

    /// A channel for one source's own use, or -1 when all are taken.
    int Claim();
    void Release(int channel);

    void Play(int channel, Sound sound);
    void Adjust(int channel, const VoiceSettings& settings);
    /// Also while it waits for its start.
    bool Playing(int channel) const;
    /// Seconds into its clip.
    float Position(int channel) const;
    /// The audio clock: the seconds rendered so far.
    double Clock() const { return static_cast<double>(_clock.load()) / OutputSampleRate; }

    /// Fills a buffer, left and right in turn. Does not allocate, lock or log.
    void Render(std::span<float> stereo);
    /// Lets the frames pass unheard, at almost no cost.
    void Skip(int frames);

private:
    struct Order {
        int channel;
        Voice voice;
    };

    struct Channel {
        // The main thread's.
        bool claimed = false;
        Sound sound;
        std::uint64_t ordered = 0;  ///< The number of the last order for it.
        // Shared.
        std::atomic<float> left = 0, right = 0, pitch = 1, cutoff = VoiceSettings::Unfiltered;
        std::atomic<float> position = 0;
        std::atomic<std::uint64_t> playing = 0;  ///< The number of the order that is sounding or waiting, else 0.
        // The audio thread's.
        Voice voice;

        VoiceSettings Settings() const { return {{left.load(), right.load()}, pitch, cutoff}; }
    };

    void TakeOrders(std::span<Vec2> fadeInto);
    void Report(int frames);
    Vec2 Master(Vec2 frame);

    std::array<Channel, Channels> _channels;
    std::array<Order, 512> _orders{};
    std::atomic<std::uint64_t> _ordersGiven = 0;
    std::atomic<std::uint64_t> _ordersTaken = 0;
    /// Sounds that the audio thread may still be reading, until it has taken the order of that number.
    std::vector<std::pair<std::uint64_t, Sound>> _retired;
    std::atomic<std::int64_t> _clock = 0;
    Vec2 _rumble{0};
};

}  // namespace Quillmarsh::inline Engine
