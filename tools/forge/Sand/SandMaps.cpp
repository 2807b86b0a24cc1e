/*
 * Paints the sand's close grain and its broader relief from noise, a wave train and thousands of
 * small dabs. Each map finishes its height grids before it takes a slope, since a slope reads
 * neighbouring texels. The random streams have fixed seeds, so the order of draws decides the
 * picture.
 */
#include "Engine/Core/Random.h"
#include "Field.h"
#include "Kit/Noise.h"
#include "Maps.h"

namespace Quillmarsh::Forge {
namespace {

/// Calls touch(x, y, r) for the texels of a small ellipse at a random place, r running from 0 to 1 at its edge.
void Dab(SeededRandom& random, int side, float radius, auto&& touch)
{
    const Vec2 centre = Vec2(random.Value(), random.Value()) * static_cast<float>(side);
    const float angle = random.Range(0, Pi);
    const Vec2 axis(std::cos(angle), std::sin(angle));
    const float narrowing = random.Range(1, 1.8f);
    // The coordinates can run past the square, so touch must wrap them, as Field::At does.
    // Narrowing is at least 1, which keeps the ellipse inside this box.
    for (int y = FloorToInt(centre.y - radius); y <= CeilToInt(centre.y + radius); ++y)
        for (int x = FloorToInt(centre.x - radius); x <= CeilToInt(centre.x + radius); ++x) {
            const Vec2 d = Vec2(x, y) - centre;
            const float r = length(Vec2(dot(d, axis), narrowing * (d.x * axis.y - d.y * axis.x))) / radius;
            if (r < 1) touch(x, y, r);
        }
}

/// Ripples of even height that fork and end: a wave train's phase alone, with a long windward side.
Field Ripples(int side)
{
    const WaveTrain train(512, {29, 43}, 0.36f, 160, 5);
    return Field(side, [&](Vec2 place) {
        const Vec2 bent = place + Vec2(0.006f * TiledFractal(place, 9, 5, 3), 0);
        const Vec2 wave(train.now.Sample(bent), train.later.Sample(bent));
        // The two trains act as cosine and sine, so their angle is the phase and their length the
        // strength. Dropping the length evens the ripples; the tanh below fades them out where it
        // nears zero and the phase has no meaning.
        const float phase = std::atan2(wave.y, wave.x);
        return (std::cos(phase) + 0.24f * std::sin(2 * phase) + 0.1f * std::cos(2 * phase) -
                0.05f * std::cos(3 * phase)) *
               std::tanh(1.3f * length(wave));
    });
}

/// Old hollows with soft rims, on ground that is uneven at every scale; in texels of height.
Field Lumps(int side)
{
    Field lumps(side, [](Vec2 place) { return 2.0f * TiledFractal(place, 11, 6, 7, 0.52f); });
    SeededRandom random(9);
    for (int hollow = 0; hollow < 1100; ++hollow) {
        // Squaring favours small hollows: a draw of 0.5 gives a radius of 18.75, not 32.5.
        const float radius = Lerp(5.0f, 60.0f, Square(random.Value()));
        const float depth = radius * random.Range(0.01f, 0.045f);
        // The cosine changes sign at r = 0.3125, so the middle sinks and a ring around it rises.
        // The squared factor brings both height and slope to zero at the edge.
        Dab(random, side, radius,
            [&](int x, int y, float r) { lumps.At(x, y) -= depth * std::cos(r * 1.6f * Pi) * Square(1 - r * r); });
    }
    return lumps;
}

}  // namespace

Image GrainMap()
{
    constexpr int Side = 1024;
    Field height(Side, [](Vec2 place) { return 0.9f * TiledFractal(place, 32, 5, 1, 0.66f); });
    const Field mottle(Side, [](Vec2 place) { return TiledFractal(place, 16, 6, 2, 1.25f); });

    Field specks(Side);
    SeededRandom random(3);
    for (int speck = 0; speck < 16000; ++speck) {
        // The 60th power is almost nothing until the draw nears 1: 0.9 adds about 0.005 and 0.99
        // about 1.6, so large specks are rare.
        const float radius = 0.8f + 1.1f * Square(random.Value()) + 3 * std::pow(random.Value(), 60.0f);
        const float tone = random.Range(0.3f, 1) * (random.Value() < 0.6f ? -1 : 1);
        Dab(random, Side, radius, [&](int x, int y, float r) {
            // A later speck replaces the tone beneath it, whereas heights pile up.
            specks.At(x, y) = tone * Clamp01((1 - r) * radius * 1.5f);
            height.At(x, y) += 0.4f * radius * (1 - r * r);
        });
    }
    return Painted(Int2(Side), [&](int x, int y) {
        const float brightness = 0.11f * mottle.At(x, y) + 0.5f * (Chance(x, y, 1) - Chance(x, y, 2));
        return Signed(Vec4(height.Slope(x, y), brightness, specks.At(x, y)));
    });
}

Image ReliefMap()
{
    constexpr int Side = 1024;
    const Field ripples = Ripples(Side);
    const Field lumps = Lumps(Side);
    return Painted(Int2(Side), [&](int x, int y) {
        return Signed(Vec4(2.3f * ripples.Slope(x, y).x, 0.8f * ripples.At(x, y), 1.6f * lumps.Slope(x, y)));
    });
}

}  // namespace Quillmarsh::Forge
