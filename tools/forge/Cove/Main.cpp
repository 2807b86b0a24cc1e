// Bakes the cove's maps, as Ground/Site.glsl reads them.

#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/Cove.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/DataMap.h"

using namespace Quillmarsh;
using namespace Quillmarsh::Beach;
using namespace Quillmarsh::Beach::BeachFunction;

namespace {

constexpr int Side = 512;

Vec2 GroundPoint(int x, int y)
{
    return Cove::Mapped.Min() + (Vec2(x, y) + 0.5f) / static_cast<float>(Side) * Cove::Mapped.Size();
}

/// The shore distance, which goes on falling over the flat seabed; the swash's stray; the sediment; the height.
Vec4 Shore(Vec2 p)
{
    const auto [s, seaward] = Frame(Cove::Shape, p);
    const float height = Height(Cove::Shape, p);
    const float slope = Slope(Cove::Shape, s);
    const float distance = height > Seabed ? height / slope : 0.08f * Undulation(Cove::Shape, p) / slope - seaward;
    return {distance, ShoreIrregular(p), Sediment(Cove::Shape, s), height};
}

/// Tone, mineral streaks, ripples and rills. Sheltered sand is paler and more rippled than the open beach's.
Vec4 GroundA(Vec2 p)
{
    const auto [s, seaward] = Frame(Cove::Shape, p);
    const float drifts = 0.6f * Noise2(p * 0.19f, 1) + 0.4f * Simplex2D(p * 0.45f, 2);
    const float level = seaward + drifts;
    const float streaks = 0.6f * Noise2({s * 0.16f, level * 1.4f}, 3) + 0.4f * Noise2({s * 0.6f, level * 3.2f}, 4);
    const float rills = Noise2({(s + 0.4f * drifts) * 3.5f, level * 0.5f}, 5);
    return {0.6f + 0.4f * drifts, Smoothstep(streaks), Smoothstep(0.6f + Simplex2D(p * 0.2f, 6)), 0.5f + 0.5f * rills};
}

/// The share of gravel, which lies in patches along the top of the swash, and a noise for ragged edges.
Vec4 GroundB(Vec2 p)
{
    const float offLine = (ShoreDistance(Cove::Shape, p) - 3.6f + Simplex2D(p * 0.25f, 7)) / 0.7f;
    const float gravel = 0.22f * std::exp(-Square(offLine)) * Smoothstep(0.3f + Simplex2D(p * 0.3f, 8));
    return {gravel, 0.5f + 0.5f * Noise2(p * 1.3f, 9), 0, 1};
}

/// A fine mottle about 0.5, without features large enough to show where it repeats.
Vec4 Detail(Vec2 p)
{
    return {Vec3(0.5f + 0.015f * Noise2(p * 5.0f, 10) + 0.025f * Noise2(p * 11.0f, 11)), 1};
}

std::vector<Vec4> Bake(Vec4 (*texel)(Vec2))
{
    std::vector<Vec4> texels;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            texels.push_back(texel(GroundPoint(x, y)));
    return texels;
}

Result<> SaveMap(const Path& file, Vec4 (*texel)(Vec2))
{
    const auto byte = [](float value) { return RoundToEven<std::uint8_t>(value * 255); };
    Image image(Side, Side);
    std::ranges::transform(Bake(texel), image.pixels.begin(),
                           [&](Vec4 v) { return Image::Pixel{byte(v.x), byte(v.y), byte(v.z), byte(v.w)}; });
    return SavePng(file, image, PngChannels::Rgba);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        Log::Error("usage: forge-cove FOLDER");
        return 2;
    }
    const Path folder = argv[1];
    for (const Result<>& saved :
         {DataMap(Int2(Side), Bake(Shore)).Save(folder / Cove::ShoreMapFile),
          SaveMap(folder / Cove::GroundMapAFile, GroundA), SaveMap(folder / Cove::GroundMapBFile, GroundB),
          SaveMap(folder / Cove::GroundDetailFile, Detail)}) {
        if (saved) continue;
        Log::Error("[Forge] {}", saved.Reason());
        return 1;
    }
    return 0;
}
