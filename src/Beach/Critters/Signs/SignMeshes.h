#pragma once

#include "Beach/Model/BeachParams.h"
#include "Engine/Render/MeshData.h"

// The shapes of what animals leave on the sand. None has normals yet.
namespace Quillmarsh::Beach {

/// A lugworm's coiled heap of sand, at its true size.
MeshData CastShape();
/// Flat and facing up.
MeshData DiscShape(float radius, int segments);

/// A wandering line of prints.
struct Trail {
    enum class Maker { Gull, Crab };

    Maker maker;
    Vec3 start;
    float heading;  ///< Degrees.
    int steps;
    std::uint32_t seed;
};

/// Lies on the ground, relative to the trail's start, and ends where a swash of that `reach` has smoothed the sand.
MeshData TrailShape(const BeachParams& b, const Trail& trail, float reach);

}  // namespace Quillmarsh::Beach
