/*
 * Paints soft round spots into an image laid over a patch of ground, darker the closer an object's
 * point is to it. `Shade` is called once for each point, in any order, and `AsTexture` then makes
 * a texture of the result.
 */
#include "Bench/ContactMap.h"

#include "Engine/Render/Texture.h"

namespace Quillmarsh::Bench {
namespace {

constexpr float LeastReach = 0.03f;  ///< Metres.
constexpr float Highest = 0.08f;     ///< Metres from which on nothing is shaded.

}  // namespace

void ContactMap::Shade(Vec2 point, float metresUp)
{
    if (metresUp < 0 || metresUp >= Highest) return;
    const Int2 size(_shade.width, _shade.height);
    const Vec2 texelsPerMetre = Vec2(size) / _ground.Size();
    // Less half a texel, so that whole numbers fall on texel centres.
    const Vec2 centre = (point - _ground.Min()) * texelsPerMetre - 0.5f;
    const Vec2 reach = (LeastReach + metresUp) * texelsPerMetre;
    // The outermost ring of texels is left unpainted.
    const Int2 first = max(Int2(ceil(centre - reach)), 1);
    const Int2 last = min(Int2(floor(centre + reach)), size - 2);

    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            // At 0.04 m up and half way out this gives 0.5 * 0.25 = 0.125, stored as 32.
            const float shade = (1 - metresUp / Highest) * Square(Clamp01(1 - length((Vec2(x, y) - centre) / reach)));
            std::uint8_t& red = _shade.At(x, y)[0];
            red = std::max(red, RoundToEven<std::uint8_t>(255 * shade));
        }
}

TexturePtr ContactMap::AsTexture() const
{
    return Texture::FromImage(_shade, {.name = "Object contact"});
}

}  // namespace Quillmarsh::Bench
