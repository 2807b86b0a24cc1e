#pragma once

#include "Kinds.h"
#include "Kit/Loop.h"

namespace Quillmarsh::Forge {

/// One half of a two-shelled animal, hollow side down, with its beak at the origin and its margin towards +z.
///
/// It grows by adding to its margin, so every earlier margin is a smaller copy of the outline about the beak.
struct Valve {
    Loop outline;  ///< At unit size, from just behind the beak and first towards +x.
    Vec2 size{1};  ///< Millimetres for each unit of the outline; a negative x makes the other valve.
    float height = 10;
    float thickness = 1.5f;
    float hinge = 3;        ///< The width of the plate under the beak.
    float fullness = 0.6f;  ///< Below 1, the lower the steeper the rise from the beak.
    float ragged = 0.01f;   ///< How much of the margin has crumbled away, as a share of the growth.
    int columns = 50;
    /// How high a ray from the beak arches, from 0 to 1; by its length when left out.
    std::function<float(float angle)> arch;
    /// Millimetres by which the whole wall, inside and out, is pushed up: ribs and folds.
    std::function<float(float angle, float age)> folds;
};

/// Where a spot lies on a valve.
struct ValveSpot {
    explicit ValveSpot(const Spot& spot)
        : round(spot.grain.x), age(spot.grain.y), angle(spot.grain.z), inside(spot.grain.w)
    {}

    float round;   ///< Along the margin, from 0 to 1.
    float age;     ///< 0 at the beak, 1 at the margin.
    float angle;   ///< Degrees of the ray from the beak, from +z towards +x.
    float inside;  ///< 0 on the back, 1 within, and between them across the rim.
};

using ValvePaint = std::function<Coat(const Spot&, ValveSpot)>;

Piece PaintedValve(const Valve& valve, Copy copy, const ValvePaint& back, const ValvePaint& within);

/// Less than 1 within the oval where a muscle held on.
float ScarDistance(const Spot& spot, Vec2 centre, Vec2 radii);
void MuscleScar(Coat& coat, const Spot& spot, float distance, Vec3 color, float strength);

/// The fine lines that each day's margin leaves, about -1 .. 1. `count` is of the broadest.
float GrowthLines(ValveSpot at, float count, Vec3 shift);

}  // namespace Quillmarsh::Forge
