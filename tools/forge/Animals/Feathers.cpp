/*
 * Works out where a point lies among overlapping body feathers or along a wing's flight feathers,
 * and how the body's tone varies in fine streaks.
 */
#include "Feathers.h"

#include "Kit/Noise.h"

namespace Quillmarsh::Forge {

Feather FeatherAt(Vec2 p)
{
    constexpr Vec2 Radii{0.62f, 1.5f};
    p += Vec2(Noise(p.x * 0.6f, p.y * 0.6f), Noise(p.x * 0.6f, p.y * 0.6f, 7)) * 0.4f;

    // An earlier row lies over a later one, so the first that covers the point is the one that shows.
    Feather feather{};
    // Feathers reach 1.5 rows, so none before this row can cover the point. The loop ends within
    // three passes: by then offset.y is 0 and rim at most 0.5 / 0.62.
    for (int row = FloorToInt(p.y) - 1;; ++row) {
        const float across = p.x + 0.5f * Mod(row, 2);
        const Vec2 offset{Fract(across) - 0.5f, std::max(p.y - row, 0.0f)};
        feather.rim = length(offset / Radii);
        feather.shaft = Bump(0, 0.16f, offset.x);
        feather.chance = Chance(FloorToInt(across), row);
        if (feather.rim < 1) return feather;
        feather.shade = std::max(feather.shade, Ramp(1.25f, 1, feather.rim));
    }
}

float FlightFeather(const WingPlace& place)
{
    constexpr float Wrist = 0.45f;
    constexpr float Secondaries = 14;
    constexpr float Primaries = 10;
    if (place.span < Wrist) return Secondaries * place.span / Wrist;
    // The 0.01 keeps the angle defined at the wrist's leading edge. Numbers run on from 14: the
    // tip gets about 18.5 at the trailing edge and 23.7 at the leading one.
    const float fan = std::atan2(place.span - Wrist, 0.25f * place.chord + 0.01f) / (Pi / 2);
    return Secondaries + Primaries * (0.4f * fan + 0.6f * std::pow(fan, 4.0f));
}

float Softness(const BodyPlace& place)
{
    return 1 + 0.035f * Fractal({place.down * 26, place.section * 1.6f, 3}, 3);
}

}  // namespace Quillmarsh::Forge
