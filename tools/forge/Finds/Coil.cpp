#include "Coil.h"

#include "Kit/Patches.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int Columns = 20;
constexpr float BodyTurns = 1.5f;     ///< The whorls that get even rows, and most of the texture.
constexpr float VisibleDepth = 0.6f;  ///< Turns of the inside that can be seen from the mouth.

/// Hurries past the hidden side of the opening.
float RoundAt(float u)
{
    return u + 0.1f * std::sin(Tau * u);
}

PatchPoint Wall(const Coil& coil, float u, float turn, bool inside)
{
    const float round = RoundAt(u);
    const Vec2 plain = coil.opening.At(round);
    const Vec2 heading = normalize(coil.opening.At(round + 0.02f) - coil.opening.At(round - 0.02f));
    const float spread = Square(InverseLerp(-coil.flareTurns, 0, turn));
    const Vec2 flare = coil.flare(plain) * spread;
    const float thickness = coil.thickness * Lerp(1, 0.55f, Ramp(-0.08f, 0, turn));

    Vec2 point = plain + flare + (inside ? Vec2(-heading.y, heading.x) * thickness : coil.sculpture(plain, turn));
    point.x *= std::sqrt(InverseLerp(-coil.turns, 0.8f - coil.turns, turn));  // closes the tip
    point *= std::pow(coil.widening, turn);
    const float lining = inside ? thickness * Clamp01(length(flare) / 8) : 0;  // a spread lip faces forwards
    return {{point.x * std::cos(Tau * turn), point.x * std::sin(Tau * turn) + lining, -point.y},
            {round, turn, plain.y, inside}};
}

/// Spends more rows on a whorl of the spire the larger it is.
float SpireTurn(const Coil& coil, float v)
{
    constexpr float Bias = 0.3f;
    return std::log(Lerp(std::exp(-Bias * (coil.turns - BodyTurns)), 1, v)) / Bias - BodyTurns;
}

}  // namespace

Vec2 NearestColumn(const Loop& opening, Vec2 point)
{
    Vec2 nearest = opening.At(0);
    for (float column = 1; column < Columns; ++column)
        if (const Vec2 other = opening.At(RoundAt(column / Columns)); distance(other, point) < distance(nearest, point))
            nearest = other;
    return nearest;
}

Form FormOfCoil(const Coil& coil, Copy copy)
{
    // The turn at which the shell ends: its lip is nicked and chipped.
    const auto lip = [&, shift = copy.Shift()](float u) {
        const float chip = Bump(u - Lerp(0.35f, 0.6f, Chance(copy.seed, 4)), 0.05f);
        return -(0.003f * (1 + Fractal({u * 14, shift.y, shift.z}, 2)) + 0.004f * copy.number * chip) *
               Bump(u - 0.5f, 0.5f);
    };
    const auto spire = [&](float u, float v) { return Wall(coil, u, SpireTurn(coil, v), false); };
    const auto outside = [&](float u, float v) {
        return Wall(coil, u, (v - 1) * BodyTurns + lip(u) * Ramp(0.8f, 1, v), false);
    };
    const auto inside = [&](float u, float v) {
        return Wall(coil, u, Lerp(lip(u), -VisibleDepth, v * (0.25f + 0.75f * v)), true);
    };
    const auto rim = [&](float u, float v) {
        const PatchPoint from = outside(u, 1), to = inside(u, 0);
        const Vec3 onwards = Normalized(from.position - outside(u, 0.998f).position);
        return PatchPoint{Lerp(from.position, to.position, v) + onwards * (coil.thickness * v * (1 - v)),
                          Lerp(from.grain, to.grain, v)};
    };
    const int bodyRows = RoundToEven(BodyTurns * Coil::RowsPerTurn);
    return FormOfPatches(Columns,
                         {{30, 0.22f, spire}, {bodyRows, 0.59f, outside}, {1, 0.025f, rim}, {7, 0.165f, inside}});
}

}  // namespace Quillmarsh::Forge
