#pragma once

#include "Kit/Form.h"
#include "Kit/Model.h"

#include <functional>

namespace Quillmarsh::Forge {

/// A point of a form that is to be painted.
struct Spot {
    Vec3 position{0};
    Vec3 normal{0};
    Vec4 grain{0};
    float openness = 1;  ///< 1 on an exposed part, which the sea wears first; towards 0 in a hollow.
};

/// What is painted there.
struct Coat {
    Vec3 color{1};  ///< In gamma space.
    float roughness = 0.5f;
    float relief =
        0;  ///< Millimetres outwards. What the vertices can follow moves them; the rest is in the normal map.
    /// The share of the light that is not reflected that goes in, scatters and comes out elsewhere, as in milky stone,
    /// from 0 at an opaque skin to 0.5; more would be glass.
    float translucency = 0;

    void Tint(Vec3 other, float amount) { color = Lerp(color, other, amount); }
    void Cover(Vec3 other, float otherRoughness, float amount)
    {
        Tint(other, amount);
        roughness = Lerp(roughness, otherRoughness, amount);
    }
};

/// A form and the way to paint it.
struct Piece {
    Form form;
    std::function<Coat(const Spot&)> paint;
    Quat pose = NoRotation;  ///< Applied after painting.
};

/// The two models of a piece, in metres about the origin, each with colour, roughness and normal maps.
struct BakedPiece {
    Model coarse;
    Model fine;
};

/// `mapSide` is for the fine model; the coarse one's maps are smaller by `Refinement`.
BakedPiece Bake(Piece piece, const std::string& name, int mapSide);

}  // namespace Quillmarsh::Forge
