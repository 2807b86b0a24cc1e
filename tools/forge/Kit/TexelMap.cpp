/*
 * Records which triangle and corner weights each texel of a square map shows, then gives every
 * bare texel the number of a covered one. Drawing must finish before FindNearest runs, since the
 * flood starts from the covered texels.
 */
#include "Kit/TexelMap.h"

#include "Kit/Raster.h"

namespace Quillmarsh::Forge {

TexelMap::TexelMap(const MeshData& mesh, int side) : _side(side), _hits(Count()), _nearest(Count(), -1)
{
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vec2 a = mesh.uv[corners[0]], b = mesh.uv[corners[1]], c = mesh.uv[corners[2]];
        if (ClockwiseArea(a, b, c) <= 0) continue;
        Rasterise(a, b, c, side, [&](int texel, Vec3 weights) {
            _hits[texel] = {corners, weights};
            _nearest[texel] = texel;
        });
    }
    FindNearest();
}

int TexelMap::Beside(int texel, int dx, int dy) const
{
    const int x = texel % _side + dx, y = texel / _side + dy;
    return x >= 0 && x < _side && y >= 0 && y < _side && Covered(y * _side + x) ? y * _side + x : texel;
}

void TexelMap::FindNearest()
{
    std::vector<int> flood;
    flood.reserve(Count());
    for (int texel = 0; texel < Count(); ++texel)
        if (Covered(texel)) flood.push_back(texel);

    // Starting from all covered texels at once, the list grows while it is read, so nearer texels
    // are filled first. With nothing covered it stays empty and every entry remains -1.
    for (std::size_t next = 0; next < flood.size(); ++next) {
        const int from = flood[next], x = from % _side;
        for (const int to : {from - (x > 0), from + (x + 1 < _side), from - _side, from + _side}) {
            if (to < 0 || to >= Count() || _nearest[to] >= 0) continue;
            _nearest[to] = _nearest[from];
            flood.push_back(to);
        }
    }
}

}  // namespace Quillmarsh::Forge
