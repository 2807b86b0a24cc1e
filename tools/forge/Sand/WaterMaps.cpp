#include "Field.h"
#include "Maps.h"

namespace Quillmarsh::Forge {
namespace {

/// 1 in the middle of a hole in the foam, 0 on the thread between two.
float Hole(Vec2 place, int cells, int seed)
{
    const Vec2 nearest = TiledCells(place, cells, seed);
    return 1 - 0.8f * nearest.x / nearest.y - 0.2f * std::min(nearest.x / 0.6f, 1.0f);
}

/// Nets within nets: the threads of the widest last longest, and all are frayed by the holes of the finer ones.
float Lace(Vec2 place)
{
    const Vec2 bent = place + 0.02f * TiledSwirl(place, 6, 3, 11) + 0.003f * TiledSwirl(place, 37, 3, 10);
    const float widest = Hole(bent, 10, 18);
    const float wide = Hole(bent, 23, 13);
    const float middle = Hole(bent, 53, 14);
    const float fine = Hole(bent, 121, 15);
    const auto thinned = [&](int seed) { return 0.13f * TiledFractal(place, 13, 2, seed); };
    const float nets = std::min({0.03f + 1.1f * widest + thinned(1), 0.04f + 0.14f * widest + 0.75f * wide + thinned(2),
                                 0.08f + 0.14f * (widest + wide) + 0.5f * middle + thinned(3),
                                 0.2f + 0.15f * (widest + wide + middle) + 0.25f * fine});
    return -nets - 0.13f * middle - 0.15f * fine - 0.05f * Hole(place, 300, 16);
}

/// Clots of bubbles upon clots.
float Froth(Vec2 place)
{
    const Vec2 bent = place + 0.006f * TiledSwirl(place, 24, 3, 21);
    float froth = 0;
    for (const auto& [cells, weight] : {std::pair(23, 1.0f), {53, 0.75f}, {127, 0.55f}, {300, 0.45f}})
        froth -= weight * Square(TiledCells(bent, cells, cells).x);
    return froth;
}

/// Where light that falls evenly through a rippled surface lands on the bed; 1 on average.
Field Caustics(int side)
{
    constexpr int Rays = 3;  // Per texel each way.
    constexpr float Focus = 0.028f;
    const WaveTrain ripples(side / 2, {9, 56}, Pi, 120, 31);
    const Field surface = Field(side, [&](Vec2 place) { return ripples.now.Sample(place); }).Blurred(1);

    Field light(side);
    const float step = 1.0f / side;
    for (int y = 0; y < side * Rays; ++y)
        for (int x = 0; x < side * Rays; ++x) {
            const Vec2 place = Vec2(x, y) * (step / Rays);
            const float here = surface.Sample(place);
            const Vec2 rise(surface.Sample(place + Vec2(step, 0)) - here, surface.Sample(place + Vec2(0, step)) - here);
            const Vec2 lands = (place + rise * Focus) * static_cast<float>(side);
            light.At(FloorToInt(lands.x), FloorToInt(lands.y)) += 1.0f / (Rays * Rays);
        }
    return light.Blurred(1);
}

}  // namespace

Image WaveMap()
{
    constexpr int Side = 512;
    constexpr float SlopeDeviation = Tau * 19 / Side;
    const WaveTrain train(Side, {9, 36}, 1.9f, 500, 41);
    return Painted(Int2(Side), [&](int x, int y) {
        return Signed(Vec4(train.now.Slope(x, y), train.later.Slope(x, y)) / (4 * SlopeDeviation));
    });
}

Image FoamMap()
{
    constexpr int Side = 1024;
    const Field lace = Field(Side, Lace).Ranked();
    const Field froth = Field(Side, Froth).Ranked();
    const Field caustics = Caustics(Side);
    const Field clouds(Side, [](Vec2 place) { return Signed(0.7f * TiledFractal(place, 9, 7, 51, 0.66f)); });
    return Painted(Int2(Side), [&](int x, int y) {
        return Vec4(lace.At(x, y), froth.At(x, y), caustics.At(x, y) / 4, clouds.At(x, y));
    });
}

}  // namespace Quillmarsh::Forge
