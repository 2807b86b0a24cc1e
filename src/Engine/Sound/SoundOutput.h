#pragma once

#include "Engine/Platform/AudioDevice.h"
#include "Engine/Sound/Mixer.h"

namespace Quillmarsh::inline Engine {

/// The run's mixer, and whatever draws on it: the sound card, or without one the frames themselves, so that the
/// audio clock runs and clips end whether or not anybody hears them.
class SoundOutput {
public:
    Mixer mixer;

    static SoundOutput& Current();

    /// For the host: plays on the system's device from now on. Without one, that is logged and the game plays on.
    void Connect();
    bool Connected() const { return _device != nullptr; }
    /// For the host: lets a frame's seconds of sound go by, unless a device is taking them.
    void Advance(double seconds);

    /// Keeps the sound of the frames from now on. Only while there is no device.
    void BeginRecording() { _recording.emplace(); }
    /// The samples since then, left and right in turn.
    std::vector<float> EndRecording() { return std::exchange(_recording, std::nullopt).value_or(std::vector<float>()); }

private:
    double _framesOwed = 0;
    std::optional<std::vector<float>> _recording;
    std::unique_ptr<AudioDevice> _device;  ///< After the mixer, so that it stops before the mixer goes.
};

}  // namespace Quillmarsh::inline Engine
