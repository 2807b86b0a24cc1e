#include "Field.h"
#include "Maps.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int Side = 256;
constexpr float Metres = 0.4f;
constexpr float Deepest = 0.025f;  ///< The height that a channel's 0 stands for.

/// A part of the sole that presses into the sand: a capsule whose two ends differ. Metres; x points outward.
struct Pad {
    Vec2 from, to;
    float fromRadius, toRadius;
    float depth;

    float Distance(Vec2 p) const
    {
        const float t = Clamp01(dot(p - from, to - from) / dot(to - from, to - from));
        return distance(p, Lerp(from, to, t)) - Lerp(fromRadius, toRadius, t);
    }
};

constexpr Pad Sole[] = {
    {{0, -0.097f}, {0.003f, -0.08f}, 0.031f, 0.03f, 0.02f},           // heel, where the weight lands
    {{0.013f, -0.07f}, {0.022f, 0.016f}, 0.026f, 0.028f, 0.008f},     // outer edge; the arch barely touches
    {{-0.013f, 0.043f}, {0.025f, 0.03f}, 0.031f, 0.028f, 0.016f},     // ball
    {{-0.027f, 0.091f}, {-0.028f, 0.101f}, 0.0155f, 0.016f, 0.019f},  // big toe, which pushes off deepest
    {{-0.002f, 0.094f}, {-0.001f, 0.101f}, 0.0095f, 0.0105f, 0.014f},
    {{0.016f, 0.087f}, {0.017f, 0.093f}, 0.009f, 0.0095f, 0.012f},
    {{0.031f, 0.076f}, {0.033f, 0.082f}, 0.0085f, 0.009f, 0.011f},
    {{0.043f, 0.062f}, {0.045f, 0.067f}, 0.0075f, 0.008f, 0.009f},
};

float Pressed(Vec2 place)
{
    const Vec2 p = (place - 0.5f) * Metres + 0.0022f * TiledSwirl(place, 18, 2, 4);
    // The pads run together into one outline, and each has its say in the depth near it. The toes run together most.
    constexpr float Joint = 0.0055f, Say = 0.011f;
    float nearness = 0;
    Vec2 depths(0);
    for (const Pad& pad : Sole) {
        nearness += std::exp(-pad.Distance(p) / Joint);
        depths += Vec2(pad.depth, 1) * std::exp(-pad.Distance(p) / Say);
    }
    const float inside = Joint * std::log(nearness + 1e-20f);
    // Loose grains slump down the walls and lie unevenly on the floor.
    const float uneven = 1 + 0.22f * TiledFractal(place, 22, 3, 7);
    return depths.x / depths.y * uneven *
           (0.55f * Smoothstep((inside + 0.003f) / 0.012f) + 0.5f * Smoothstep(inside / 0.03f));
}

/// Where the sand that the foot pushed aside heaps up: all round, most before the toes as they push off and behind
/// the heel as it lands.
float Heaped(Vec2 place)
{
    const float along = (place.y - 0.5f) * Metres;
    return 1 + 1.3f * Smoothstep((along - 0.07f) / 0.05f) + 0.5f * Smoothstep((-along - 0.1f) / 0.04f);
}

}  // namespace

Image FootprintMap()
{
    const Field pressed(Side, Pressed);
    const Field displaced = pressed.Blurred(22);
    const Field height(Side, [&](Vec2 place) {
        const float depth = pressed.Sample(place);
        const float crumbs = 1 + 0.7f * TiledFractal(place, 14, 3, 6);
        const float pushed = displaced.Sample(place);
        const float rim = 0.008f * pushed / (pushed + 0.0025f) * crumbs * Heaped(place);
        return rim * (1 - Smoothstep(depth / 0.01f)) - depth;
    });
    return Painted(Int2(Side), [&](int x, int y) {
        const Vec2 slope = height.Slope(x, y) * (Side / Metres);
        return Vec4(Signed(Vec3(slope / 2.0f, height.At(x, y) / Deepest)), Smoothstep(pressed.At(x, y) / 0.006f));
    });
}

}  // namespace Quillmarsh::Forge
