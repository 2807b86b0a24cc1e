#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Quillmarsh::Bench {

/// The pieces of a tool that makes short captioned videos of the beach: the sound file, the caption and the encoder.
/// The capture itself is not part of this build, so `Record` records nothing.
class ClipRecorder : public Component {
public:
    static constexpr int Fps = 30;

    struct Order {
        Path folder;
        std::string name;
        std::vector<float> hours;
        std::vector<std::string> labels;  ///< A caption for each hour.
        float seconds = 0;
        float warmup = 0;
        std::function<void(float)> setHour;
        std::function<void(std::string)> done;
        std::function<void(float)> onFrame;
    };

    static void Record(Order order);
    /// Interleaved samples from -1 to 1 as 16-bit PCM. What is not a number becomes silence.
    static Result<> WriteWav(const Path& path, std::span<const float> samples, int channels, int rate);
    /// The encoder's filter that writes a caption into the picture's lower left corner.
    static std::string Label(std::string text);
    /// Runs the encoder to its end. A failure is logged with what it said.
    static bool Ffmpeg(std::vector<std::string> arguments);

private:
    static Routine Run(Order order);
};

}  // namespace Quillmarsh::Bench
