/*
 * Computes small images texel by texel and wraps them as sprites. Each public function hands Drawn
 * a size, a colour and a formula for the alpha. The shades are made anew at each call, while Frame
 * and Dot keep one shared sprite.
 */
#include "Demo/UI/Sprites.h"

#include "Demo/UI/Palette.h"

namespace Quillmarsh::Demo::Sprites {
namespace {

/// A sprite of one colour, with `alphaAt` for the texel (x, y).
SpritePtr Drawn(Int2 size, Color color, auto alphaAt, int border = 0)
{
    // The clamp lets a formula return values outside 0 to 1. TideCurve and Dot rely on it: they
    // return a distance to the edge in texels, which gives an edge one texel soft.
    const auto toByte = [](float value) { return RoundToEven<std::uint8_t>(Clamp01(value) * 255); };
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.At(x, y) = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(alphaAt(Vec2(x, y)))};
    return std::make_shared<const Sprite>(std::move(image), border);
}

}  // namespace

SpritePtr Gradient(float bottom, float top)
{
    constexpr int Rows = 64;
    return Drawn({1, Rows}, Palette::Shadow,
                 [=](Vec2 texel) { return Lerp(bottom, top, Smoothstep(texel.y / (Rows - 1))); });
}

SpritePtr Vignette()
{
    static constexpr Vec2 Size{128, 64};
    constexpr float Core = 0.45f;
    return Drawn(Size, Palette::Shadow, [](Vec2 texel) {
        // The distance from the middle, scaled so that it is 1 at the middle of each side. Both
        // slopes meet at 0.38 where r is 0.45, so no ring shows, and the outer one reaches 0.12 at
        // r = 1.3.
        const float r = length((texel + 0.5f) / Size * 2.0f - 1.0f);
        return r < Core ? Lerp(0.62f, 0.38f, r / Core) : Lerp(0.38f, 0.12f, (r - Core) / 0.85f);
    });
}

SpritePtr TideCurve()
{
    static constexpr Vec2 Size{1060, 60};
    constexpr float HalfThickness = 1.9f;
    return Drawn(Size, Colors::White, [](Vec2 texel) {
        const float t = texel.x / (Size.x - 1);
        const float wave = std::sin(t * Pi * 2.6f + 0.35f);
        // The swing is 60 * 0.33 = 19.8 texels at the left and three quarters of that at the
        // right, so the line stays within the 60 rows.
        const float centre = Size.y / 2 + (1 - 0.25f * t) * (wave * Size.y * 0.33f);
        return HalfThickness - std::abs(texel.y - centre);
    });
}

const SpritePtr& Frame()
{
    static constexpr Rect Opening{2, 2, 12, 12};
    // Wider than the line of 2 texels, so the line lies wholly in the margins of the nine-slice
    // and keeps its thickness when the middle is stretched.
    constexpr int Border = 4;
    static const SpritePtr s_frame =
        Drawn({16, 16}, Colors::White, [](Vec2 texel) { return Opening.Contains(texel) ? 0.0f : 1.0f; }, Border);
    return s_frame;
}

const SpritePtr& Dot()
{
    static const SpritePtr s_dot =
        Drawn({32, 32}, Colors::White, [](Vec2 texel) { return 15 - distance(texel + 0.5f, Vec2(16)); });
    return s_dot;
}

}  // namespace Quillmarsh::Demo::Sprites
