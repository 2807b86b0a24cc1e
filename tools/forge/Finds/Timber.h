#pragma once

#include "Kinds.h"

namespace Quillmarsh::Forge {

/// Wood that the sea has stripped and the sun has silvered. It is painted by its grain: x and y from the pith, z along
/// the fibres.
struct Timber {
    struct Knot {
        Vec3 centre{0};  ///< In the grain.
        float radius = 3;
    };

    Vec3 shift{0};
    Vec3 silver{1};      ///< The weathered skin.
    Vec3 tan{1};         ///< What shows where that is thin.
    float splits = 1;    ///< The depth of the cracks along the grain.
    float rings = 0.2f;  ///< The height to which the hard wood of each year stands out.
    float worms = 0.2f;  ///< From 0 to 1.
    std::vector<Knot> knots;

    /// Of a colour that goes with the copy.
    static Timber Weathered(Copy copy);

    /// `endGrain` is 1 where the fibres are cut across.
    Coat Paint(Vec3 position, Vec3 grain, float endGrain) const;
};

}  // namespace Quillmarsh::Forge
