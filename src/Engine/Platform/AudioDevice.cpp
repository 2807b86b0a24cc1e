/*
 * Opens the default sound output through SDL, whose own thread then calls `_fill` for every block
 * of samples. The object is built before the device because the callback needs its address, and
 * its destructor also undoes a half-finished `Open`.
 */
#include "Engine/Platform/AudioDevice.h"

#include <SDL.h>

namespace Quillmarsh::inline Engine {
namespace {

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA writes a page of its own to standard error.
void SilenceAlsa()
{
    static void* const s_alsa = SDL_LoadObject("libasound.so.2");
    void* set = s_alsa ? SDL_LoadFunction(s_alsa, "snd_lib_error_set_handler") : nullptr;
    if (set) reinterpret_cast<int (*)(decltype(&SayNothing))>(set)(SayNothing);
}

}  // namespace

Result<std::unique_ptr<AudioDevice>> AudioDevice::Open(int sampleRate, Fill fill)
{
    SilenceAlsa();
    // No object exists yet, so a failure here leaves nothing to undo.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failure{SDL_GetError()};

    std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(fill)));
    const SDL_AudioSpec wanted{
        .freq = sampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = 1024,
        .callback =
            [](void* self, Uint8* bytes, int size) {
                // `size` is in bytes: 1024 frames of 2 floats are 8192 bytes, so 2048 floats.
                static_cast<AudioDevice*>(self)->_fill({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
        .userdata = device.get(),
    };
    device->_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->_id == 0) return Failure{SDL_GetError()};
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device->_id, 0);
    return device;
}

AudioDevice::~AudioDevice()
{
    // Waits for a running callback, so `_fill` outlives its last call.
    if (_id != 0) SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Unplugged() const
{
    return SDL_GetAudioDeviceStatus(_id) == SDL_AUDIO_STOPPED;
}

}  // namespace Quillmarsh::inline Engine
