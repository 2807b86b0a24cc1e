#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace Quillmarsh::Forge {

/// A bent, tapering rod: a twig, a root, an arm of coral.
class Limb {
public:
    struct Knuckle {
        Vec3 centre{0};
        float radius = 1;
    };

    /// The grain carries on from `along` at the first knuckle.
    explicit Limb(std::vector<Knuckle> knuckles, float along = 0);

    const std::vector<Knuckle>& Knuckles() const { return _knuckles; }
    float Distance(Vec3 p) const;
    /// Cheap, and never more than `Distance`.
    float LeastDistance(Vec3 p) const
    {
        return length(max(abs(p - _bounds.centre) - _bounds.extents, 0.0f)) - _thickest;
    }
    /// The point as if the limb were straight: x and y from its core, z along it, and w what is left to its tip.
    Vec4 Grain(Vec3 p) const;

private:
    std::vector<Knuckle> _knuckles;
    std::vector<float> _along;  ///< At each knuckle.
    std::vector<Vec3> _across;  ///< The grain's x axis along each bone, carried from one to the next without a twist.
    Bounds _bounds;
    float _thickest = 0;
};

/// Limbs grown together.
struct Limbs {
    std::vector<Limb> all;
    float fillet = 1;  ///< The width of the web in a fork.

    float Distance(Vec3 p) const;
    /// The nearest limb's, flowing into its neighbour's in a fork.
    Vec4 Grain(Vec3 p) const;
    /// How far from the origin they reach along each axis, with room to spare.
    Vec3 Reach() const;
};

}  // namespace Quillmarsh::Forge
