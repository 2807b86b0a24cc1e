/*
 * Writes the animals' models and small maps into the animals folder under the one given. The list
 * is built before the loop starts, so all six files are tried even if one fails; the first failure
 * is logged and gives exit code 1.
 */
#include "Animals.h"
#include "Engine/Core/Log.h"

using namespace Quillmarsh;
using namespace Quillmarsh::Forge;

int main(int argc, char** argv)
{
    if (argc != 2) {
        Log::Error("usage: forge-animals FOLDER");
        return 2;
    }
    const Path folder = Path(argv[1]) / "animals";
    for (const Result<>& saved :
         {SaveGlb(folder / "gull.glb", HerringGull()), SaveGlb(folder / "sanderling.glb", Sanderling()),
          SaveGlb(folder / "crab.glb", GhostCrab()), SavePng(folder / "burrow.png", BurrowMap(), PngChannels::Rgba),
          SavePng(folder / "hopper.png", HopperMap()), SavePng(folder / "grain.png", GrainMap())}) {
        if (saved) continue;
        Log::Error("[Forge] {}", saved.Reason());
        return 1;
    }
}
