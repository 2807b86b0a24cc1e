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
    // Across from the middle of the shaft (u = 0) to the edge of the dug sand (u = 1); every row is the same.
    constexpr Int2 Size{128, 4};
    constexpr Color Shaft{0.05f, 0.04f, 0.03f};
    constexpr Color Throat{0.21f, 0.18f, 0.14f};  // the shaft's wall, in its own shade
    constexpr Color Dug{0.48f, 0.43f, 0.34f};     // moist from below
    constexpr Color Crest{0.57f, 0.52f, 0.42f};
    constexpr Color Dry{0.63f, 0.58f, 0.49f};
    return Painted(Size, [&](int x, int /*y*/) {
        const float u = static_cast<float>(x) / static_cast<float>(Size.x - 1);
        Color sand = Lerp(Dug, Crest, Bump(0.5f, 0.16f, u));
        sand = Lerp(sand, Dry, Ramp(0.58f, 0.9f, u));
        sand = Lerp(Throat, sand, Ramp(0.25f, 0.32f, u));
        const Color colour = Lerp(Shaft, sand, Ramp(0.16f, 0.26f, u));
        // The dug sand thins out into the beach.
        return Vec4(colour.Linear(), Ramp(1, 0.55f, u));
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
