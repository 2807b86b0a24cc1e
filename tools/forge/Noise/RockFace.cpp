#include "RockFace.h"

#include "Engine/Core/Random.h"
#include "TilingNoise.h"

#include <vector>

namespace Quillmarsh::Forge {
namespace {

using namespace TilingNoise;

constexpr int Size = RockFaceSize;
constexpr float Metres = 26;

/// One layer of sediment, broken by joints into blocks. Lengths are shares of the map.
struct Bed {
    float bottom;
    float thickness;
    float hardness;  ///< A hard bed stands out, in long blocks; a soft one has crumbled back.
    float tone;
    int blocks;
};

struct Sample {
    float relief;  ///< Metres out from the face.
    float tone;
};

std::vector<Bed> LayBeds()
{
    SeededRandom random(11);
    std::vector<Bed> beds;
    for (float bottom = 0; bottom < 1; bottom += beds.back().thickness) {
        const float hardness = random.Value();
        const float metres = 0.25f + 2.6f * Square(hardness) * random.Range(0.4f, 1);
        const float tone = 0.25f + 0.35f * hardness + random.Range(-0.1f, 0.16f);
        beds.push_back(
            {bottom, metres / Metres, hardness, tone, RoundToEven(Metres / (0.8f + metres * random.Range(1, 2)))});
    }
    beds.back().thickness = 1 - beds.back().bottom;
    return beds;
}

/// The blocks of a bed: each set out and tilted in its own way, and rounded towards its joints.
Sample Blocks(const Bed& bed, int number, Vec2 p)
{
    const float up = (p.y - bed.bottom) / bed.thickness;
    const float along =
        p.x * bed.blocks + 0.9f * Fractal({p.x, bed.bottom}, bed.blocks, 1, number) + 0.12f * up + 7 * bed.tone;
    const Int2 block(Mod(FloorToInt(along), bed.blocks), number);
    const auto chance = [&](int what) { return White(block, Size, what) - 0.5f; };

    const float across = Fract(along);
    const float toJoint = std::min(across, 1 - across) * Metres / bed.blocks;
    const float toParting = std::min(up, 1 - up) * bed.thickness * Metres;
    const float openness = Clamp01(0.5f + 1.3f * Fractal(p, 9, 2, 31));
    const float worn =
        0.2f * openness * std::exp(-toJoint / 0.07f) + 0.16f * (1.1f - openness) * std::exp(-toParting / 0.09f);
    const float tilt = (chance(2) * (across - 0.5f) + 0.6f * chance(3) * (up - 0.5f)) * (0.2f + 0.7f * bed.hardness);
    return {0.6f * bed.hardness + 0.36f * chance(1) + tilt - worn, bed.tone + 0.13f * chance(4)};
}

Sample Face(const std::vector<Bed>& beds, Vec2 p)
{
    // Faults shift the beds from one great slab to the next.
    const Nearest slab = Cells(Warp(Warp(p, 6, 0.02f, 3), 48, 0.006f, 4) * Vec2(2, 1), 3, 5);
    const Vec2 crumbled = Warp(Warp(p, 5, 0.006f, 7), 40, 0.0035f, 9);
    const Vec2 at = fract(crumbled + Vec2(slab.id, 0.03f * slab.id));
    const auto bed = std::ranges::upper_bound(beds, at.y, {}, &Bed::bottom) - 1;

    Sample sample = Blocks(*bed, static_cast<int>(bed - beds.begin()), at);
    const float laminae = Fractal({at.x, 12 * at.y}, 12, 2, 13) * (1.1f - bed->hardness);
    const Nearest spall = Cells(crumbled * Vec2(1, 2), 22, 17);
    sample.relief += 0.45f * slab.id - 0.15f * std::exp(-(slab.second - slab.first) / 0.02f) + 0.07f * laminae +
                     0.1f * spall.id + 0.22f * spall.first + 0.3f * Fractal(p, 10, 6, 19, 0.52f);
    sample.tone += 0.16f * laminae + 0.2f * Fractal(p, 14, 6, 23, 0.7f) + 0.07f * (spall.id - 0.5f);
    return sample;
}

/// The face, sampled once for every texel.
const Sample& At(Int2 texel)
{
    static const std::vector<Sample> s_samples = [] {
        const std::vector<Bed> beds = LayBeds();
        std::vector<Sample> samples;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                samples.push_back(Face(beds, (Vec2(x, y) + 0.5f) / float{Size}));
        return samples;
    }();
    return s_samples[Mod(texel.y, Size) * Size + Mod(texel.x, Size)];
}

/// From the steepest rise in each of a few directions, most of them upwards, where the light comes from.
float Openness(Int2 texel)
{
    constexpr Int2 Directions[] = {{0, 1}, {0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}};
    float hidden = 0;
    for (const Int2 direction : Directions) {
        float rise = 0;
        for (int step = 2; step <= 32; step *= 2)
            rise = std::max(rise, (At(texel + direction * step).relief - At(texel).relief) / (step * Metres / Size));
        hidden += Square(rise) / (1 + Square(rise));
    }
    return 1 - 0.95f * hidden / std::size(Directions);
}

}  // namespace

Vec4 RockFaceTexel(Vec2 p)
{
    const Int2 texel(p * float{Size});
    const auto fall = [&](Int2 step) { return At(texel - step).relief - At(texel + step).relief; };
    const Vec3 normal = normalize(Vec3(fall({1, 0}), fall({0, 1}), 2 * Metres / Size));
    return {Vec2(normal) * 0.5f + 0.5f, At(texel).tone, Openness(texel)};
}

}  // namespace Quillmarsh::Forge
