/*
 * Helps to make captioned clips: one method writes the sound, one builds the caption's filter and
 * one runs the encoder. They share no state and can be called in any order. `Record` starts a
 * routine that ends at once without calling the order's callbacks, so nothing may wait for `done`.
 */
#include "Bench/ClipRecorder.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Process.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/AudioClip.h"

namespace Quillmarsh::Bench {
namespace {

/// Where a developer's own build of the encoder is installed.
constexpr char OwnEncoder[] = "/usr/local/bin/ffmpeg";

/// A bare colon would end the filter's option.
std::string EscapeColons(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == ':') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

void ClipRecorder::Record(Order order)
{
    auto& recorder = Scene::Create("ClipRecorder").Add<ClipRecorder>();
    recorder.StartRoutine(Run(std::move(order)));
}

Routine ClipRecorder::Run(Order /*order*/)
{
    co_return;
}

Result<> ClipRecorder::WriteWav(const Path& path, std::span<const float> samples, int channels, int rate)
{
    AudioClip clip{.sampleRate = rate, .channels = channels};
    // Scaling by 32767 on both sides keeps full swing within 16 bits: 1 becomes 32767 and -1
    // becomes -32767.
    for (const float sample : samples)
        clip.samples.push_back(ToInt<std::int16_t>(Clamp(sample, -1, 1) * 32767));
    return Files::WriteBytes(path, clip.EncodeWav());
}

std::string ClipRecorder::Label(std::string text)
{
    // A single quote would end the quoted text early, so quotes are dropped from the caption.
    std::erase(text, '\'');
    const Path font = Folders::Packaged() / "Fonts/SpectralLightItalic.ttf";
    // Colons part the filter's options, so a caption such as "12:30" goes in as "12\:30". The
    // font's path needs the same.
    return fmt::format("drawtext=fontfile='{}':text='{}':x=36:y=h-60:fontsize=30:fontcolor=white@0.9"
                       ":shadowcolor=black@0.5:shadowx=1:shadowy=1",
                       EscapeColons(font.string()), EscapeColons(text));
}

bool ClipRecorder::Ffmpeg(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"-loglevel", "error"});
    const Result<> ran = Process::Run(Files::Exists(OwnEncoder) ? OwnEncoder : "ffmpeg", std::move(arguments));
    if (!ran) Log::Error("[Clips] ffmpeg failed: {}", ran.Reason());
    return static_cast<bool>(ran);
}

}  // namespace Quillmarsh::Bench
