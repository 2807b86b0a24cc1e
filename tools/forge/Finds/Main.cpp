// forge-finds FOLDER [WORD...] writes the finds of both tiers; given words, only those whose name holds one of them.

#include "Engine/Core/Log.h"
#include "Kinds.h"
#include "Kit/Jobs.h"

#include <atomic>

namespace Quillmarsh::Forge {
namespace {

// Must match `Copy::Pick`, which has three choices and gives the third to any higher number.
constexpr int Copies = 3;
constexpr int ExamineMapSide = 1024;

// The colour is a template argument because `Kind::make` is a plain function pointer and has
// nowhere else to carry it.
template <std::uint32_t Color>
Piece Glass(Copy copy)
{
    return SeaGlass(copy, Rgb(Color));
}

struct Kind {
    std::string_view name;
    Piece (*make)(Copy);
};

constexpr Kind Kinds[] = {
    {"coral_brain", BrainCoral},
    {"coral_branching", BranchingCoral},
    {"coral_fan", SeaFan},
    {"coral_tube", TubeCoral},
    {"driftwood_bark", Bark},
    {"driftwood_branch", Branch},
    {"driftwood_plank", Plank},
    {"driftwood_root", Root},
    {"seaglass_aqua", Glass<0x86CEC6>},
    {"seaglass_blue", Glass<0x3460C0>},
    {"seaglass_brown", Glass<0xA06A14>},
    {"seaglass_clear", Glass<0xCFDAD8>},
    {"seaglass_green", Glass<0x3C8A4C>},
    {"seaglass_purple", Glass<0x9C7CB8>},
    {"seaglass_red", Glass<0xB42C24>},
    {"shell_clam", Clam},
    {"shell_conch", Conch},
    {"shell_cowrie", Cowrie},
    {"shell_mussel", Mussel},
    {"shell_oyster", Oyster},
    {"shell_scallop", Scallop},
    {"shell_whelk", Whelk},
    {"stone_basalt", Basalt},
    {"stone_granite", Granite},
    {"stone_quartz", Quartz},
    {"stone_sandstone", Sandstone},
    {"stone_slate", Slate},
};

/// From the name alone, so that a new kind leaves the others as they are.
int SeedOf(std::string_view name)
{
    // The remainder keeps the seed below 1000003, so the next multiplication by 31 cannot overflow
    // an int. The name includes the copy's number, so each copy gets a seed of its own, and
    // renaming a kind reshapes it.
    int seed = 0;
    for (const char letter : name)
        seed = (seed * 31 + letter) % 1000003;
    return seed;
}

Result<> Write(const Kind& kind, int number, const std::string& name, const Path& folder)
{
    const BakedPiece baked = Bake(kind.make({number, SeedOf(name)}), name, ExamineMapSide);
    const Result<> beach = SaveGlb(folder / "finds/beach" / (name + ".glb"), baked.coarse);
    // The examine tier is tried only once the beach tier is saved; otherwise the first failure is
    // handed back.
    return beach ? SaveGlb(folder / "finds/examine" / (name + ".glb"), baked.fine) : beach;
}

bool WriteAll(const Path& folder, const std::vector<std::string>& words)
{
    std::atomic<bool> allWritten = true;
    // One job for each copy of each kind: job 52 is kind 17, copy 1, which is shell_cowrie_02.
    RunJobs(std::size(Kinds) * Copies, [&](int job) {
        const Kind& kind = Kinds[job / Copies];
        const std::string name = fmt::format("{}_{:02}", kind.name, job % Copies + 1);
        const auto inName = [&](const std::string& word) { return name.find(word) != std::string::npos; };
        // Words are sought in the full name, number included, so "_02" picks every second copy. A
        // word that fits nothing is no error.
        if (!words.empty() && std::ranges::none_of(words, inName)) return;
        // A failure is logged and remembered, but the other jobs still run. The flag is atomic
        // because jobs may run at once.
        if (const Result<> written = Write(kind, job % Copies, name, folder); !written) {
            Log::Error("[Forge] {}: {}", name, written.Reason());
            allWritten = false;
        }
    });
    return allWritten;
}

}  // namespace
}  // namespace Quillmarsh::Forge

int main(int argc, char** argv)
{
    // With no words the range is empty, and everything is written. Exit codes are 0 for success, 1
    // if a find failed and 2 for wrong usage.
    if (argc >= 2) return Quillmarsh::Forge::WriteAll(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
    Quillmarsh::Log::Error("usage: forge-finds FOLDER [WORD...]");
    return 2;
}
