#pragma once

#include "Engine/Render/MeshData.h"

/// The flat meshes that shaders bend into ground, sea and breakers. Lengths are metres.
namespace Quillmarsh::Beach {

/// A grid that is even in the middle, and whose cells then grow row by row, gently and at last fast.
struct GroundGrid {
    float nearStep = 0.25f;
    float nearHalf = 16;  ///< Half the width of the even middle.
    float farHalf = 300;  ///< Half the width that `growth` reaches.
    float growth = 1.08f;
    float horizonHalf = 4000;  ///< Half the width that `horizonGrowth` reaches.
    float horizonGrowth = 1.3f;

    /// Where the grid's lines lie along x and along z, ascending.
    std::vector<float> Axis() const;
    MeshData Build() const;
};

/// One quad of open sea. Its offsets count seaward from the water line of a straight coast.
struct SeaPlane {
    float nearOffset = 50;
    float farOffset = 6000;
    float halfLength = 6000;  ///< Along the shore.
    float depth = -0.6f;      ///< Its height.

    MeshData Build() const;
};

/// A strip that is long along the shore (x) and narrow across a wave's crest (z, seaward negative).
struct WaveStrip {
    static constexpr float Crest = -0.3f;  ///< The z of the crest line.

    float length = 100;
    float alongStep = 0.5f;
    float behind = 9;
    float ahead = 3;
    float crestStep = 0.12f;  ///< Between vertices at the crest; they lie wider apart towards the edges.

    std::vector<float> Across() const;
    MeshData Build() const;
};

}  // namespace Quillmarsh::Beach
