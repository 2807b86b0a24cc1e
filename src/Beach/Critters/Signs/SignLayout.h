#pragma once

#include "Beach/Critters/Signs/SignMeshes.h"

#include <span>

namespace Quillmarsh::Beach {

/// How thickly the signs lie.
struct SignHabits {
    float cellLength = 20;         ///< Metres.
    float castPatchChance = 0.5f;  ///< That a cell has a patch of lugworm casts.
    float gullTrailChance = 0.7f;  ///< That it has gull trails.
};

/// Where the signs of one cell lie.
struct SignLayout {
    /// The heap at one end of a lugworm's burrow and the feeding hole at the other.
    struct Lugworm {
        Vec3 cast;
        float castScale;
        float castYaw;
        Vec3 hole;
        float holeSize;  ///< Metres across.
    };

    std::vector<Lugworm> lugworms;
    std::vector<Trail> trails;

    /// The same whenever the swash's `reach` and the cell's crab `burrows` are. Empty near a headland.
    static SignLayout Of(const BeachParams& b, const SignHabits& habits, int cell, float reach,
                         std::span<const Vec3> burrows);
};

}  // namespace Quillmarsh::Beach
