// Bakes the tiling noise maps that shaders read in place of summing octaves for every pixel.

#include "Engine/Core/Image.h"
#include "Engine/Core/Log.h"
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

struct Map {
    std::string_view name;
    int size;
    Vec4 (*texel)(Vec2 p);
};

constexpr Map Maps[] = {{"noise.png", 256, NoiseTexel}, {"cells.png", 256, CellsTexel}};

Image Bake(const Map& map)
{
    Image image(map.size, map.size);
    for (int y = 0; y < map.size; ++y)
        for (int x = 0; x < map.size; ++x) {
            const Vec4 value = map.texel((Vec2(x, y) + 0.5f) / static_cast<float>(map.size));
            for (int channel = 0; channel < 4; ++channel)
                image.At(x, y)[channel] = RoundToEven<std::uint8_t>(value[channel] * 255);
        }
    return image;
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
