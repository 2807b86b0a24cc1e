#pragma once

#include "Engine/Core/Record.h"
#include "Engine/Sound/AudioClip.h"

namespace Quillmarsh::Audio {

/// Sounds of one kind, to be drawn from. A bank is a JSON file with its WAV files beside it, so recordings can take
/// the place of the forge's.
struct SoundBank {
    struct Event {
        AudioClipPtr clip;  ///< None when the file is missing or damaged; such an event is never picked.
        std::string file;   ///< Relative to the bank's.
        std::string role;   ///< "calm", "normal" or "rough"; "call" or "flyover"; "lead".
        int source = 0;     ///< Which recording it was cut from.
        float duration = 0;
        float peak = 0;      ///< Seconds from its start to its loudest moment.
        float washEnd = 0;   ///< Seconds from its start until it has all but died away.
        float strength = 0;  ///< From 0 to 1, among its like.
        float pitchHz = 0;
        QUILLMARSH_FIELDS(file, role, source, duration, peak, washEnd, strength, pitchHz)
    };

    std::string bankName;
    float loudnessDb = 0;
    std::vector<Event> events;
    QUILLMARSH_FIELDS(bankName, loudnessDb, events)

    /// The packaged "banks/<name>.json" with its clips; null, and an error in the log, when it does not read.
    static std::shared_ptr<const SoundBank> Load(std::string_view name);
};

using SoundBankPtr = std::shared_ptr<const SoundBank>;

}  // namespace Quillmarsh::Audio
