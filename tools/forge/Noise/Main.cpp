// Bakes the tiling noise maps that shaders read in place of summing octaves for every pixel, the sky's maps and the
// cliffs'.

#include "Engine/Core/Image.h"
#include "Engine/Core/Log.h"
#include "RockFace.h"
#include "Ships.h"
#include "TilingNoise.h"

namespace Quillmarsh::Forge {
namespace {

using namespace TilingNoise;

/// r, g: two unrelated fractals about 0.5, four features across. b: billows. a: white noise.
Vec4 NoiseTexel(Vec2 p)
{
    return {0.5f + 0.42f * Fractal(p, 4, 6, 1), 0.5f + 0.42f * Fractal(p, 4, 6, 2), Billows(p, 8, 3, 3),
            White(Int2(p * 256.0f), 256, 4)};
}

/// Sixteen cells across. r: the distance to a cell's middle. g: to its edge. b: a value of its own. a: the distance
/// to the edge among other cells, bent out of shape.
Vec4 CellsTexel(Vec2 p)
{
    const Nearest straight = Cells(p, 16, 10);
    const Nearest bent = Cells(Warp(p, 8, 0.02f, 20), 16, 30);
    return {straight.first, straight.second - straight.first, straight.id, bent.second - bent.first};
}

/// r: where heaps of cloud stand, the highest values first. g: wisps of cirrus. b: the patches that they come in.
Vec4 CloudsTexel(Vec2 p)
{
    const float heaps = Billows(Warp(p, 8, 0.012f, 40), 9, 3, 42, 0.55f) - 0.68f;
    const float banks = Fractal(p, 3, 6, 45, 0.55f);

    // Drawn out along one axis by repeating the other.
    const Vec2 combed = Warp(p, 3, 0.05f, 50) * Vec2(1, 5);
    const float wisps = Fractal(combed, 3, 5, 52, 0.68f) + 0.35f * Fractal(p, 24, 4, 54, 0.7f);
    return {0.5f + 0.42f * heaps + 0.2f * banks, 0.35f + 0.5f * wisps, 0.5f + 0.45f * Fractal(p, 4, 5, 56), 1};
}

/// Four slices through the billows on a cloud's skin. Each shares its larger lumps with its neighbours.
Vec4 PuffsTexel(Vec2 p)
{
    const Vec2 bent = Warp(p, 16, 0.008f, 60);
    Vec4 large;
    Vec4 small;
    for (int slice = 0; slice < 4; ++slice) {
        large[slice] = Billows(bent, 7, 1, 70 + 5 * slice);
        small[slice] = Billows(bent, 17, 3, 100 + 5 * slice, 0.6f);
    }
    return 0.5f + 0.4f * (large + Vec4(large.y, large.z, large.w, large.x) - 1.4f) + 0.9f * (small - 0.7f);
}

struct Map {
    std::string_view name;
    Int2 size;
    Vec4 (*texel)(Vec2 p);
};

constexpr Map Maps[] = {
    {"noise.png", {256, 256}, NoiseTexel},   {"cells.png", {256, 256}, CellsTexel},
    {"clouds.png", {512, 512}, CloudsTexel}, {"puffs.png", {256, 256}, PuffsTexel},
    {"ships.png", ShipMapSize, ShipsTexel},  {"rock.png", Int2(RockFaceSize), RockFaceTexel},
};

Image Bake(const Map& map)
{
    return Painted(map.size, [&](int x, int y) { return map.texel((Vec2(x, y) + 0.5f) / Vec2(map.size)); });
}

}  // namespace
}  // namespace Quillmarsh::Forge

int main(int argc, char** argv)
{
    using namespace Quillmarsh;
    if (argc != 2) {
        Log::Error("usage: forge-noise FOLDER");
        return 2;
    }
    for (const Forge::Map& map : Forge::Maps) {
        const Result<> saved = SavePng(Path(argv[1]) / "maps" / map.name, Bake(map), PngChannels::Rgba);
        if (!saved) {
            Log::Error("[Forge] {}: {}", map.name, saved.Reason());
            return 1;
        }
    }
}
