/*
 * Turns a distance function into a coarse mesh and a finer one over the same unwrapping. The
 * surface net is thinned, evened out by sliding its vertices, unwrapped, and then split to make
 * the fine mesh. Sliding and splitting both end in OnSurface, so the vertices that they place
 * return to the solid. Splitting must follow unwrapping, because it blends the uv of the old
 * corners.
 */
#include "Kit/Solid.h"

#include "Kit/Atlas.h"
#include "Kit/Noise.h"

#include <meshoptimizer.h>

#include <map>
#include <utility>

namespace Quillmarsh::Forge {
namespace {

/// `here` is the distance at `p`.
Vec3 Gradient(const Solid& solid, Vec3 p, float here)
{
    const float step = solid.cell * 0.05f;
    return (Vec3(solid.distance(p + Right * step), solid.distance(p + Up * step), solid.distance(p + Forward * step)) -
            here) /
           step;
}

/// The nearest point of the surface, by Newton's method.
Vec3 OnSurface(const Solid& solid, Vec3 p)
{
    for (int round = 0; round < 5; ++round) {
        const float here = solid.distance(p);
        if (std::abs(here) < solid.cell * 0.002f) break;
        const Vec3 gradient = Gradient(solid, p, here);
        // Dividing by the squared length makes up for a distance that is scaled: at 0.3 with a
        // gradient 1.5 long, the step is 0.3 * 1.5 / 2.25 = 0.2, the true gap. The floor of 0.3
        // keeps a very short gradient from flinging the point far off.
        p -= gradient * (here / std::max(dot(gradient, gradient), 0.3f));
    }
    return p;
}

/// The simplifier is shown a roughened copy, or it would span flat and straight parts with a few slivers and leave
/// no vertices there to carry relief.
void Simplify(MeshData& mesh, float cell, int triangles)
{
    mesh.RecalculateNormals();
    std::vector<Vec3> rough = mesh.positions;
    for (int i = 0; i < std::ssize(rough); ++i)
        rough[i] += mesh.normals[i] * (Chance(i) - 0.5f) * cell * 0.4f;
    // Only indices are taken from the rough copy. It numbers its vertices as the mesh does, so
    // they fit the true positions.
    mesh.indices.resize(meshopt_simplify(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), &rough[0].x,
                                         rough.size(), sizeof(Vec3), triangles * 3, 1, 0, nullptr));
    // Drops the vertices that no triangle uses any more and renumbers the rest. Relax needs this,
    // as it divides by each vertex's count of neighbours.
    mesh.positions.resize(meshopt_optimizeVertexFetch(mesh.positions.data(), mesh.indices.data(), mesh.indices.size(),
                                                      mesh.positions.data(), mesh.positions.size(), sizeof(Vec3)));
}

/// Slides each vertex some way towards the middle of its neighbours, and most of the way to open out a folded triangle.
void Relax(MeshData& mesh, const Solid& solid, float rate)
{
    std::vector<Vec3> outwards;
    for (const Vec3 position : mesh.positions)
        outwards.push_back(Normalized(Gradient(solid, position, solid.distance(position))));

    std::vector<Vec4> neighbours(mesh.positions.size(), Vec4(0));
    std::vector<float> rates(mesh.positions.size(), rate);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i / 3 * 3 + (i + k) % 3]]; };
        const std::uint32_t vertex = mesh.indices[i];
        // Each corner adds only the next one round its triangle, so in a closed mesh two triangles
        // sharing an edge do not count a neighbour twice.
        neighbours[vertex] += Vec4(corner(1), 1);
        if (dot(cross(corner(1) - corner(0), corner(2) - corner(0)), outwards[vertex]) <= 0) rates[vertex] = 0.7f;
    }
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const Vec3 pull = Vec3(neighbours[i]) / neighbours[i].w - mesh.positions[i];
        const Vec3 slide = pull - outwards[i] * dot(pull, outwards[i]);
        mesh.positions[i] = OnSurface(solid, mesh.positions[i] + slide * rates[i]);
    }
}

/// Splits each triangle into four, with the new vertices on the surface.
void Subdivide(MeshData& mesh, const Solid& solid)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        // The two triangles beside an edge name its ends in opposite orders. Sorting the pair
        // gives both the same vertex, so no crack opens between them.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), mesh.positions.size());
        if (isNew) {
            mesh.positions.push_back(OnSurface(solid, (mesh.positions[a] + mesh.positions[b]) / 2.0f));
            mesh.uv.push_back((mesh.uv[a] + mesh.uv[b]) / 2.0f);
        }
        return entry->second;
    };
    const std::vector<std::uint32_t> old = std::exchange(mesh.indices, {});
    for (std::size_t i = 0; i < old.size(); i += 3) {
        const std::uint32_t a = old[i], b = old[i + 1], c = old[i + 2];
        const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        mesh.indices.insert(mesh.indices.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
}

}  // namespace

Form FormOfSolid(const Solid& solid, int triangles)
{
    MeshData net = SurfaceNet(solid);
    Simplify(net, solid.cell, triangles);
    // Rounds at rate 0 slide only the vertices of folded triangles, and put the others back on the
    // surface.
    for (const float rate : {0.3f, 0.3f, 0.2f, 0.1f, 0.0f, 0.0f})
        Relax(net, solid, rate);

    Form form{.coarse = Unwrapped(net)};
    form.fine = form.coarse;
    for (int pieces = 1; pieces < Refinement; pieces *= 2)
        Subdivide(form.fine, solid);
    for (const Vec3 position : form.fine.positions)
        form.fine.uv2.push_back(solid.grain ? solid.grain(position) : Vec4(0));
    return form;
}

}  // namespace Quillmarsh::Forge
