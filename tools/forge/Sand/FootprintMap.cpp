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
    {{0, -0.098f}, {0.002f, -0.078f}, 0.029f, 0.029f, 0.017f},        // heel
    {{0.008f, -0.07f}, {0.021f, 0.02f}, 0.021f, 0.024f, 0.008f},      // outer edge
    {{-0.017f, 0.046f}, {0.024f, 0.030f}, 0.029f, 0.025f, 0.015f},    // ball
    {{-0.028f, 0.099f}, {-0.029f, 0.111f}, 0.013f, 0.0145f, 0.017f},  // big toe
    {{-0.001f, 0.103f}, {0, 0.113f}, 0.007f, 0.0085f, 0.012f},
    {{0.016f, 0.095f}, {0.018f, 0.104f}, 0.0065f, 0.008f, 0.011f},
    {{0.031f, 0.084f}, {0.034f, 0.091f}, 0.006f, 0.0075f, 0.010f},
    {{0.044f, 0.068f}, {0.047f, 0.073f}, 0.0055f, 0.007f, 0.008f},
};

float Pressed(Vec2 place)
{
    const Vec2 p = (place - 0.5f) * Metres + 0.0016f * TiledSwirl(place, 18, 2, 4);
    // The pads run together into one outline, and each has its say in the depth near it.
    constexpr float Joint = 0.004f, Say = 0.011f;
    float nearness = 0;
    Vec2 depths(0);
    for (const Pad& pad : Sole) {
        nearness += std::exp(-pad.Distance(p) / Joint);
        depths += Vec2(pad.depth, 1) * std::exp(-pad.Distance(p) / Say);
    }
    const float inside = Joint * std::log(nearness + 1e-20f);
    return depths.x / depths.y * (0.62f * Smoothstep((inside + 0.002f) / 0.009f) + 0.45f * Smoothstep(inside / 0.028f));
}

}  // namespace

Image FootprintMap()
{
    const Field pressed(Side, Pressed);
    const Field displaced = pressed.Blurred(9);
    const Field height(Side, [&](Vec2 place) {
        const float depth = pressed.Sample(place);
        const float crumbs = 1 + 0.55f * TiledFractal(place, 14, 3, 6);
        const float rim = 0.0085f * std::tanh(displaced.Sample(place) / 0.004f) * crumbs;
        return rim * (1 - Smoothstep(depth / 0.009f)) - depth;
    });
    return Painted(Int2(Side), [&](int x, int y) {
        const Vec2 slope = height.Slope(x, y) * (Side / Metres);
        return Vec4(Signed(Vec3(slope / 2.0f, height.At(x, y) / Deepest)), Smoothstep(pressed.At(x, y) / 0.006f));
    });
}

}  // namespace Quillmarsh::Forge
