/*
 * Keeps the mixer running, whoever draws on it. With a device, its callback renders; without one,
 * `Advance` renders into the recording or skips, and it takes over in the same call in which it
 * finds the device unplugged.
 */
#include "Engine/Sound/SoundOutput.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

namespace Quillmarsh::inline Engine {

SoundOutput& SoundOutput::Current()
{
    static PerRun<SoundOutput> s_output;
    return *s_output;
}

void SoundOutput::Connect()
{
    auto device = AudioDevice::Open(OutputSampleRate, [this](std::span<float> stereo) { mixer.Render(stereo); });
    if (device)
        _device = std::move(*device);
    else
        Log::Warning("[Sound] no audio device, so the beach is silent: {}", device.Reason());
}

void SoundOutput::Advance(double seconds)
{
    if (_device && _device->Unplugged()) {
        _device.reset();
        Log::Warning("[Sound] the audio device is gone, so the beach is silent");
    }
    if (_device) return;

    _framesOwed += seconds * OutputSampleRate;
    // Carries the rounding error over, so the clock does not drift: at 144 frames a second, 333.33
    // are owed, 333 are passed and 0.33 stays for the next call.
    const int frames = std::max(RoundToEven(_framesOwed), 0);
    _framesOwed -= frames;
    if (!_recording) return mixer.Skip(frames);
    _recording->resize(_recording->size() + 2 * std::size_t(frames));
    mixer.Render(std::span(*_recording).last(2 * std::size_t(frames)));
}

}  // namespace Quillmarsh::inline Engine
