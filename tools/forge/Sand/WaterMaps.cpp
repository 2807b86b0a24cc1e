#include "Field.h"
#include "Maps.h"

namespace Quillmarsh::Forge {
namespace {

/// 0 in the middle of a hole in the foam, 1 on the thread between two.
float Web(Vec2 place, int cells, int seed)
{
    const Vec2 nearest = TiledCells(place, cells, seed);
    return 0.72f * nearest.x / nearest.y + 0.28f * std::min(nearest.x / 0.7f, 1.0f);
}

/// Holes of several sizes open in a sheet of foam; the threads between the largest last longest.
float Lace(Vec2 place)
{
    const Vec2 bent = place + 0.013f * TiledSwirl(place, 7, 2, 11) + 0.0016f * TiledSwirl(place, 40, 3, 10);
    const float patches = TiledFractal(place, 10, 3, 12);
    const float small = Signed(TiledNoise(place, 14, 17));
    return Web(bent, 19, 13) + Lerp(0.3f, 0.75f, small) * Web(bent, 47, 14) + 0.3f * Web(bent, 113, 15) +
           0.13f * Web(place, 290, 16) + 0.24f * patches;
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
    constexpr float Focus = 0.035f;
    const WaveTrain ripples(side / 2, {13, 44}, Pi, 90, 31);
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
    const WaveTrain train(Side, {9, 36}, 1.15f, 400, 41);
    return Paint(Side, [&](int x, int y) {
        return Signed(Vec4(train.now.Slope(x, y), train.later.Slope(x, y)) / (4 * SlopeDeviation));
    });
}

Image FoamMap()
{
    constexpr int Side = 1024;
    const Field lace = Field(Side, Lace).Ranked();
    const Field froth = Field(Side, Froth).Ranked();
    const Field caustics = Caustics(Side);
    const Field clouds(Side, [](Vec2 place) { return Signed(0.8f * TiledFractal(place, 9, 6, 51, 0.58f)); });
    return Paint(Side, [&](int x, int y) {
        return Vec4(lace.At(x, y), froth.At(x, y), caustics.At(x, y) / 4, clouds.At(x, y));
    });
}

}  // namespace Quillmarsh::Forge
