/*
 * Makes each map in a job of its own and saves it under maps/shore in the given folder, returning
 * 2 for wrong arguments and 1 if a save failed.
 */
#include "Engine/Core/Log.h"
#include "Kit/Jobs.h"
#include "Maps.h"

#include <atomic>

using namespace Quillmarsh;
using namespace Quillmarsh::Forge;

int main(int argc, char** argv)
{
    if (argc != 2) {
        Log::Error("usage: forge-sand FOLDER");
        return 2;
    }
    constexpr std::pair<const char*, Image (*)()> Maps[] = {
        {"foam.png", FoamMap},
        {"relief.png", ReliefMap},
        {"grain.png", GrainMap},
        {"waves.png", WaveMap},
        {"gravel_color.png", GravelColorMap},
        {"gravel_shape.png", GravelShapeMap},
        {"footprint.png", FootprintMap},
    };
    // Atomic because jobs may run on different threads; a failed save is noted here and does not
    // stop the others.
    std::atomic<bool> failed = false;
    RunJobs(std::ssize(Maps), [&](int job) {
        const auto& [name, make] = Maps[job];
        const Result<> saved = SavePng(Path(argv[1]) / "maps/shore" / name, make(), PngChannels::Rgba);
        if (saved) return;
        Log::Error("[Forge] {}: {}", name, saved.Reason());
        failed = true;
    });
    return failed ? 1 : 0;
}
