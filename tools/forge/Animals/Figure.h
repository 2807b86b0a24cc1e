#pragma once

#include "Curves.h"
#include "Engine/Core/Geometry.h"
#include "Kit/Model.h"
#include "Skeleton.h"

namespace Quillmarsh::Forge {

/// A point of skin, and the two bones that carry it.
struct SkinPoint {
    Vec3 at;
    Bone bone;
    Bone other = bone;
    float towardsOther = 0;
};

/// A piece of skin, as a function over the unit square.
struct Surface {
    std::function<SkinPoint(Vec2)> shape;
    Rect patch;        ///< Where its colours are, from `Figure::Paint`.
    Int2 steps;        ///< Across the square, for the near mesh,
    Int2 farSteps{0};  ///< and for the far one; none leaves it out.
    Vec3 facing{0};    ///< Roughly where an open sheet looks; a closed one looks outwards.
};

/// A cross-section of a `Tube`.
struct Ring {
    Vec3 centre;
    Vec2 radii;  ///< Along the tube's `side`, and across it.
};

/// The point of a smooth tube through the rings: u goes round from `side`, v along. A ring of no size closes an end.
Vec3 Tube(const std::vector<Ring>& rings, Vec3 side, Vec2 uv);

/// An animal in the making: a skeleton, the skin over it at two levels of detail, one map for all of it, and clips.
///
/// The model has the skinned nodes "near" and "far".
class Figure {
public:
    Skeleton skeleton;
    std::vector<AnimationClip> clips;

    /// Fills a part of the map, given in sixteenths of its side. A colour's alpha is its roughness.
    Rect Paint(Rect sixteenths, const std::function<Color(Vec2)>& colourAt);
    void Add(const Surface& surface);

    /// `scale` takes the figure's units to metres.
    Model ToModel(const std::string& name, float scale = 1) const;

private:
    static constexpr int MapSide = 512;

    MeshData _near;
    MeshData _far;
    Image _colours{MapSide, MapSide};
    Image _roughness{MapSide, MapSide};
};

}  // namespace Quillmarsh::Forge
