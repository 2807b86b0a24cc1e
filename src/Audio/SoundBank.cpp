/*
 * Reads a bank's JSON, then the WAV of each event in it, and shares the result as constant data.
 * Text that cannot be read or parsed costs the whole bank, whereas a bad clip costs just its own
 * event, which stays in the list with a null clip that EventPicker weighs as 0.
 */
#include "Audio/SoundBank.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Folders.h"

namespace Quillmarsh::Audio {
namespace {

AudioClipPtr LoadClip(const Path& file)
{
    const Result<Bytes> bytes = Folders::ReadPackaged(file);
    Result<AudioClip> clip = bytes ? AudioClip::DecodeWav(*bytes) : Failure{bytes.Reason()};
    if (!clip) {
        Log::Warning("[Soundscape] {} is left out: {}", file.string(), clip.Reason());
        return nullptr;
    }
    clip->name = file.stem();
    return std::make_shared<const AudioClip>(std::move(*clip));
}

}  // namespace

SoundBankPtr SoundBank::Load(std::string_view name)
{
    const Path file = fmt::format("banks/{}.json", name);
    const Result<std::string> text = Folders::ReadPackagedText(file);
    Result<SoundBank> bank = text ? ReadRecordStrictly<SoundBank>(*text) : Failure{text.Reason()};
    if (!bank) {
        Log::Error("[Soundscape] {}: {}", file.string(), bank.Reason());
        return nullptr;
    }
    // The clip is not among the record's fields, so it is filled in here: "a.wav" in
    // "banks/x.json" is read from "banks/a.wav".
    for (Event& event : bank->events)
        event.clip = LoadClip(file.parent_path() / event.file);
    return std::make_shared<const SoundBank>(std::move(*bank));
}

}  // namespace Quillmarsh::Audio
