#pragma once

#include "Kinds.h"
#include "Kit/Loop.h"

namespace Quillmarsh::Forge {

/// A snail's shell: an opening swept along a logarithmic spiral. Its tip is at the origin, its axis runs along -z, and
/// its mouth lies towards +x and opens upwards.
///
/// A place on it is `round`, from 0 to 1 about the opening, and `turn`, which is 0 at the lip and -1 a whorl earlier.
struct Coil {
    /// Of the coarse mesh on the last whorls, counted from the lip. A spike between two rows would be lost.
    static constexpr int RowsPerTurn = 16;

    /// The opening at the lip, as (distance from the axis, distance below the tip). It starts on the side that the
    /// whorl before it hides, and goes first towards the tip.
    Loop opening;
    float widening = 1.5f;  ///< From one whorl to the next.
    float turns = 6;
    float thickness = 2;
    /// Moves a point of the opening on the outside only, for knobs and waves. Scaled as the whorl is.
    std::function<Vec2(Vec2 point, float turn)> sculpture;
    /// Moves a point of the opening when the grown animal spreads its lip.
    std::function<Vec2(Vec2 point)> flare;
    float flareTurns = 0.1f;
};

/// Where a spot lies on a coil.
struct CoilSpot {
    explicit CoilSpot(const Spot& spot)
        : round(spot.grain.x), turn(spot.grain.y), drop(spot.grain.z), inside(spot.grain.w)
    {}

    float round;
    float turn;
    float drop;    ///< The distance below the tip that this place of the opening has at the lip.
    float inside;  ///< 0 outside, 1 within, and between them across the lip.
};

/// The point of an opening, near the given one, that the coarse mesh passes through: the place for a row of spikes.
Vec2 NearestColumn(const Loop& opening, Vec2 point);

Form FormOfCoil(const Coil& coil, Copy copy);

}  // namespace Quillmarsh::Forge
