#include "Animals.h"
#include "Curves.h"
#include "Engine/Core/Log.h"

using namespace Quillmarsh;
using namespace Quillmarsh::Forge;

namespace {

/// A burrow's mouth from its middle outwards: the dark of the shaft, then the damp sand that was dug out of it. Linear.
Image BurrowMap()
{
    constexpr Color Shaft{0.05f, 0.04f, 0.03f};
    constexpr Color Dug{0.52f, 0.45f, 0.35f};
    constexpr Color Dry{0.66f, 0.60f, 0.50f};
    Image map(64, 1);
    for (int x = 0; x < map.width; ++x) {
        const float out = (x + 0.5f) / map.width;
        const Vec3 colour = Lerp(Lerp(Shaft, Dug, Ramp(0.36f, 0.58f, out)), Dry, Ramp(0.55f, 1, out)).Linear() * 255.0f;
        map.At(x, 0) = {ToInt<std::uint8_t>(colour.r), ToInt<std::uint8_t>(colour.g), ToInt<std::uint8_t>(colour.b),
                        255};
    }
    return map;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        Log::Error("usage: forge-animals FOLDER");
        return 2;
    }
    const Path folder = Path(argv[1]) / "animals";
    for (const Result<>& saved :
         {SaveGlb(folder / "gull.glb", HerringGull()), SaveGlb(folder / "sanderling.glb", Sanderling()),
          SaveGlb(folder / "crab.glb", GhostCrab()), SavePng(folder / "burrow.png", BurrowMap())}) {
        if (saved) continue;
        Log::Error("[Forge] {}", saved.Reason());
        return 1;
    }
}
