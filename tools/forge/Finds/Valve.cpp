/*
 * Shapes one shell from three strips of patches and paints it. Back gives the outer wall, Within
 * derives the inner wall from it, and Rim bridges the two. PaintedValve shortens the growth by
 * Unbroken before it asks for their points, and their grain (round, age, angle, inside) reaches
 * the paint as a ValveSpot. ScarDistance, MuscleScar and GrowthLines are helpers for such paints.
 */
#include "Valve.h"

#include "Kit/Patches.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int RimRows = 2;
constexpr float BeakHeight = 0.1f;  ///< As a share of the arch.

/// How much of its growth the shell still has at a place on the margin: it is crumbled all round, and chipped.
float Unbroken(const Valve& valve, Copy copy, float round)
{
    const Vec3 shift = copy.Shift();
    float lost = valve.ragged * (1 + Fractal({round * 16, shift.y, shift.z}, 3, 0.6f));
    for (int chip = 0; chip <= copy.number; ++chip) {
        const float where = Lerp(0.25f, 0.75f, Chance(copy.seed, chip, 1));
        const float size = Lerp(0.35f, 1, Chance(copy.seed, chip, 2));
        const float across = (round - where) / (0.035f * size);
        // The factor 1.3 under the clamp gives a chip a flat bottom: it is at full depth up to
        // 0.23 of its half width, then slopes to nothing at 1.
        lost += 0.06f * size * Clamp01(1.3f * (1 - std::abs(across))) * (1 + 0.5f * Noise(round * 90, shift.x));
    }
    return 1 - lost * Ramp(0.5f, 0.36f, std::abs(round - 0.5f));  // the hinge is too thick to break
}

PatchPoint Back(const Valve& valve, float round, float age)
{
    const Vec2 ray = valve.outline.At(round);
    // The sign comes from `round`, not from the ray: the first half of the outline is the +x side.
    // Rays that point behind the beak count as 90 degrees.
    const float angle = std::copysign(std::min(std::abs(YawOf(ray)), 90.0f), 0.5f - round);
    // Noise can carry the age a little past 1, where pow of a negative number would give NaN;
    // hence the maximum.
    const auto rise = [&](float x) { return std::pow(x, valve.fullness) * std::pow(std::max(1 - x * x, 0.0f), 0.85f); };
    // The age at which `rise` peaks: its slope is 0 where x * x = fullness / (fullness + 2 *
    // 0.85). A fullness of 0.6 peaks at 0.51. Dividing by rise(summit) makes the peak 1 whatever
    // the fullness.
    const float summit = std::sqrt(valve.fullness / (valve.fullness + 1.7f));
    const float arch = valve.arch ? valve.arch(angle) : length(ray);
    const float y =
        valve.height * (arch * rise(age) / rise(summit) + BeakHeight * (1 - Square(age))) / (1 + BeakHeight) +
        (valve.folds ? valve.folds(angle, age) : 0);
    return {AtHeight(ray * valve.size * age, y), {round, age, angle, 0}};
}

/// The back, shrunk towards the middle of the opening, and the more so under the beak.
PatchPoint Within(const Valve& valve, float round, float age)
{
    PatchPoint point = Back(valve, round, age);
    Vec3& p = point.position;
    const Vec3 middle = AtHeight(valve.outline.At(0.5f) * valve.size / 2.0f, 0);
    const float folds = valve.folds ? valve.folds(point.grain.z, age) : 0;
    const float inset = valve.thickness * 0.6f + valve.hinge * Bump(length(Flat(p)), middle.z * 1.1f);
    // The shift grows with the distance from the middle: a point as far off as the beak moves by
    // the whole inset, the middle itself not at all. The outline's far margin must therefore lie
    // off z = 0.
    const Vec2 ground = Flat(p) + Flat(middle - p) * (inset / middle.z);
    // The folds are taken off before the vault is flattened and put back afterwards, so that ribs
    // keep their full height at the margin. Towards the beak they fade to 0.4 of it.
    const float vault = (p.y - folds) * (1 - 1.3f * valve.thickness / valve.height);
    p = AtHeight(ground, vault + folds * Lerp(0.4f, 1, age) - valve.thickness * 0.55f);
    point.grain.w = 1;
    return point;
}

// At `across` 0 and 1 the bulge vanishes and the points are exactly those of Back and Within, so
// the strips meet without a gap. Halfway it stands out by 1.3 / 4 = 0.325 of the thickness, in the
// direction of growth.
PatchPoint Rim(const Valve& valve, float round, float age, float across)
{
    const PatchPoint back = Back(valve, round, age), within = Within(valve, round, age);
    const Vec3 onwards = Normalized(back.position - Back(valve, round, age - 0.02f).position);
    const Vec3 bulge = onwards * (valve.thickness * 1.3f * across * (1 - across));
    return {Lerp(back.position, within.position, across) + bulge, Lerp(back.grain, within.grain, across)};
}

}  // namespace

Piece PaintedValve(const Valve& valve, Copy copy, const ValvePaint& back, const ValvePaint& within)
{
    // Each cell makes two triangles, so the three strips together have CoarseTriangles / 2 /
    // columns rows. The inner wall gets two fifths of what the rim leaves.
    const int rows = CoarseTriangles / 2 / valve.columns - RimRows, innerRows = rows * 2 / 5;
    // Sets rows closer together near the beak: a share of 0.5 gives 0.41 of the growth, and a
    // share of 1 gives all that is unbroken.
    const auto age = [&](float round, float share) {
        return Unbroken(valve, copy, round) * share * (0.4f + share * (1.1f - 0.5f * share));
    };
    Form form = FormOfPatches(valve.columns,
                              {
                                  {rows - innerRows, 0.6f, [&](float u, float v) { return Back(valve, u, age(u, v)); }},
                                  {RimRows, 0.05f, [&](float u, float v) { return Rim(valve, u, age(u, 1), v); }},
                                  {innerRows, 0.35f, [&](float u, float v) { return Within(valve, u, age(u, 1 - v)); }},
                              });

    // Captures copies, because the paint is called after this function has returned.
    const auto paint = [=, layerCount = 2 * valve.thickness](const Spot& spot) {
        const ValveSpot at(spot);
        if (at.inside <= 0.001f) return back(spot, at);
        if (at.inside >= 0.999f) return within(spot, at);
        const Coat outer = back(spot, at), inner = within(spot, at);
        Coat rim = outer;
        rim.Cover(inner.color, inner.roughness, Ramp(0.1f, 0.6f, at.inside));
        // The rim cuts through the layers that the shell was laid down in.
        const float cut = Bump(at.inside - 0.5f, 0.55f);
        const float layers = Fractal({at.inside * layerCount, at.round * 45, 0.5f}, 2, 0.7f);
        rim.color *= 1 + 0.25f * cut * layers;
        rim.relief = Lerp(outer.relief, inner.relief, at.inside) + 0.025f * layerCount * cut * layers;
        return rim;
    };
    return {std::move(form), paint};
}

float ScarDistance(const Spot& spot, Vec2 centre, Vec2 radii)
{
    return length((Flat(spot.position) - centre) / radii) + 0.08f * Noise(spot.position / 4.0f);
}

// `strength` weakens the colour only; the dent in the relief keeps its full depth.
void MuscleScar(Coat& coat, const Spot& spot, float distance, Vec3 color, float strength)
{
    const float scar = Ramp(1.06f, 0.86f, distance);
    const float rings = Fractal({length(Flat(spot.position)) * 0.6f + 3 * distance, 0.5f, 0.5f}, 2);
    coat.Cover(color, 0.16f, scar * strength * (0.85f + 0.3f * rings));
    coat.relief -= scar * (0.12f + 0.015f * rings);
}

// The noise is stretched along the margin: with a count of 20 it runs through 20 cells from beak
// to margin but 3 around it. Two finer layers, 2.7 and 6.1 times as dense, lie on top.
float GrowthLines(ValveSpot at, float count, Vec3 shift)
{
    const auto lines = [&](float fineness) {
        return Noise(at.age * count * fineness + shift.x, at.round * 3 * fineness, shift.z);
    };
    return lines(1) * 0.7f + lines(2.7f) * 0.6f + lines(6.1f) * 0.5f;
}

}  // namespace Quillmarsh::Forge
