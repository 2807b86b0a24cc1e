/*
 * Samples a solid's distance on a lattice of corners and joins up the places where its sign
 * changes into a mesh. Lattice measures closely only near the surface, which spares most calls of
 * the distance function in open space. SurfaceNet then walks the lattice edges, and each crossed
 * edge yields a quad between the four cells around it.
 */
#include "Kit/Solid.h"

namespace Quillmarsh::Forge {
namespace {

using Int3 = glm::ivec3;

void ForEachIn(Int3 size, auto&& visit)
{
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                visit(Int3(x, y, z));
}

/// The solid's distances at the corners of its cells; exact only near the surface.
class Lattice {
public:
    explicit Lattice(const Solid& solid)
        : size(Int3(ceil(solid.reach / (solid.cell * Block / 2))) * Block), _solid(solid), _distances(Count())
    {
        Sample(size / Block, Int3(0), Block);
    }

    // Must stay declared ahead of _distances, whose initialiser calls Count().
    const Int3 size;

    int Count() const { return size.x * size.y * size.z; }
    int Index(Int3 corner) const { return (corner.z * size.y + corner.y) * size.x + corner.x; }
    Vec3 Place(Vec3 corner) const { return (corner - Vec3(size - 1) / 2.0f) * _solid.cell; }

    float At(Int3 corner) const { return _distances[Index(corner)]; }

private:
    static constexpr int Block = 8;

    /// Fills blocks of `width` corners, splitting those that the surface may cross.
    void Sample(Int3 blocks, Int3 origin, int width)
    {
        ForEachIn(blocks, [&](Int3 block) {
            const Int3 first = origin + block * width;
            const float distance = _solid.distance(Place(Vec3(first) + (width - 1) / 2.0f));
            // A block 8 wide is split below 10.4 cells. A distance overstated by half still means
            // 6.9 cells of clear space at that limit, and the farthest corner is 3.5 * sqrt(3) =
            // 6.1 from the middle. The corners of an unsplit block therefore share one sign, and
            // one value will do for all.
            if (width > 1 && std::abs(distance) < 1.3f * width * _solid.cell) return Sample(Int3(2), first, width / 2);
            ForEachIn(Int3(width), [&](Int3 step) { _distances[Index(first + step)] = distance; });
        });
    }

    const Solid& _solid;
    std::vector<float> _distances;
};

Int3 Step(int axis)
{
    return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2};
}

}  // namespace

MeshData SurfaceNet(const Solid& solid)
{
    const Lattice lattice(solid);
    MeshData mesh;
    std::vector<int> vertexOfCell(lattice.Count(), -1);
    std::vector<float> crossings;

    // A cell's vertex is the mean of the points at which the surface crosses its edges.
    const auto vertexOf = [&](Int3 cell, Vec3 crossing) {
        int& vertex = vertexOfCell[lattice.Index(cell)];
        if (vertex < 0) {
            vertex = static_cast<int>(crossings.size());
            crossings.push_back(0);
            mesh.positions.emplace_back(0);
        }
        mesh.positions[vertex] += (crossing - mesh.positions[vertex]) / ++crossings[vertex];
        return vertex;
    };

    // The outermost corners are left out, so that one step forward along an axis and one step back
    // to the neighbouring cells both stay inside the lattice.
    ForEachIn(lattice.size - 2, [&](Int3 inner) {
        const Int3 corner = inner + 1;
        for (int axis = 0; axis < 3; ++axis) {
            const float here = lattice.At(corner), there = lattice.At(corner + Step(axis));
            if ((here < 0) == (there < 0)) continue;
            const Vec3 crossing = lattice.Place(Vec3(corner) + Vec3(Step(axis)) * (here / (here - there)));
            // Swapping the two directions by sign turns the quad round, so that its triangles face
            // from the inside to the outside whichever way the edge crosses.
            const Int3 side = Step(axis + (here < 0 ? 1 : 2)), other = Step(axis + (here < 0 ? 2 : 1));
            const int a = vertexOf(corner, crossing), b = vertexOf(corner - side, crossing);
            const int c = vertexOf(corner - side - other, crossing), d = vertexOf(corner - other, crossing);
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(a, c, d);
        }
    });
    return mesh;
}

}  // namespace Quillmarsh::Forge
