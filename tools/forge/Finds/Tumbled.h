#pragma once

#include "Engine/Core/Random.h"

#include <vector>

namespace Quillmarsh::Forge {

/// A broken lump whose edges the surf has worn round: what lies behind all of its faces.
struct Tumbled {
    std::vector<Vec4> faces;  ///< The outward normal, and the distance from the origin.
    float wear = 1;           ///< About the radius of the edges.

    /// With faces all round, which touch an ellipsoid or cut a little into it.
    static Tumbled Lump(Vec3 radii, int faceCount, float wear, SeededRandom& random);
    /// With upright faces only: the outline of a shard or a slab, endless along y.
    static Tumbled Outline(Vec2 radii, int faceCount, float wear, SeededRandom& random);

    float Distance(Vec3 p) const;
};

}  // namespace Quillmarsh::Forge
