#include "Animals.h"
#include "Curves.h"
#include "Kit/Noise.h"

namespace Quillmarsh::Forge {
namespace {

Image Map(int side, auto&& valueAt)
{
    return Painted(Int2(side), [&](int x, int y) { return Vec4(valueAt(x, y), 1); });
}

}  // namespace

Image BurrowMap()
{
    constexpr int Side = 128;
    constexpr Color Shaft{0.05f, 0.04f, 0.03f};
    constexpr Color Dug{0.46f, 0.42f, 0.36f};
    constexpr Color Dry{0.65f, 0.61f, 0.54f};
    return Map(Side, [&](int x, int y) {
        const Vec2 p = (Vec2(x, y) + 0.5f) * (2.0f / Side) - 1.0f;
        const float out = length(p) + 0.16f * Fractal(Vec3(p * 3.0f, 0.5f), 3);
        const float crumbs = 1 + 0.2f * Fractal(Vec3(p * 11.0f, 2.5f), 3, 0.8f);
        const Color sand = Lerp(Dug, Dry, Ramp(0.45f, 0.95f, out)) * crumbs;
        return Lerp(Shaft, sand, Ramp(0.3f, 0.58f, out)).Linear();
    });
}

Image HopperMap()
{
    constexpr int Side = 64;
    return Map(Side, [](int x, int y) {
        const Vec2 uv = (Vec2(x, y) + 0.5f) / float{Side};
        const Vec2 fromSpine{std::abs(Fract(uv.x + 0.25f) - 0.5f), uv.y};
        const float seams = Bump(0.5f, 0.3f, Fract(13 * uv.y)) * Ramp(0.26f, 0.3f, uv.y);
        const float legs = Ramp(0.3f, 0.36f, fromSpine.x);
        const float eye = Blot({0.17f, 0.21f}, {0.06f, 0.04f}, fromSpine);
        return Vec3(1 - seams * Lerp(0.4f, 0.8f, legs)) * (1 - 0.95f * eye);
    });
}

Image GrainMap()
{
    // The first texels are level, for flat marks that have no texture coordinates.
    constexpr int Side = 32;
    return Map(Side, [](int x, int y) {
        const bool level = (x + 1) % Side < 2 && (y + 1) % Side < 2;
        const Vec2 tilt = level ? Vec2(0) : Vec2(Chance(x / 2, y / 2, 1), Chance(x / 2, y / 2, 2)) * 1.6f - 0.8f;
        return normalize(Vec3(tilt, 1)) * 0.5f + 0.5f;
    });
}

}  // namespace Quillmarsh::Forge
