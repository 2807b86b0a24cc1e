#pragma once

#include "Engine/Render/MeshData.h"

namespace Quillmarsh::Forge {

/// Which point of a mesh each texel of a square map shows. Texels are numbered row by row from the bottom.
class TexelMap {
public:
    /// A point of a triangle.
    struct Hit {
        std::array<std::uint32_t, 3> corners{};
        Vec3 weights{0};

        template <class T>
        T Blend(const std::vector<T>& values) const
        {
            return values[corners[0]] * weights.x + values[corners[1]] * weights.y + values[corners[2]] * weights.z;
        }
    };

    TexelMap(const MeshData& mesh, int side);

    int Side() const { return _side; }
    int Count() const { return _side * _side; }
    bool Covered(int texel) const { return _nearest[texel] == texel; }
    /// Only of a covered texel.
    const Hit& At(int texel) const { return _hits[texel]; }
    /// The covered texel whose value this one should have, so that filtering finds nothing foreign beside a chart.
    int Nearest(int texel) const { return _nearest[texel]; }
    /// The covered texel one step away, or this one when there is none.
    int Beside(int texel, int dx, int dy) const;

private:
    void FindNearest();

    int _side;
    std::vector<Hit> _hits;
    std::vector<int> _nearest;
};

}  // namespace Quillmarsh::Forge
