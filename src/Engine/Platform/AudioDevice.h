#pragma once

#include "Engine/Core/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Quillmarsh::inline Engine {

/// The system's sound output, which asks for stereo samples on a thread of its own for as long as it exists.
class AudioDevice {
public:
    using Fill = std::function<void(std::span<float> interleaved)>;

    static Result<std::unique_ptr<AudioDevice>> Open(int sampleRate, Fill fill);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool Unplugged() const;

private:
    explicit AudioDevice(Fill fill) : _fill(std::move(fill)) {}

    Fill _fill;
    std::uint32_t _id = 0;
};

}  // namespace Quillmarsh::inline Engine
