/*
 * Cuts a mesh into charts that can be laid flat, and joins them into one mesh with texture
 * coordinates. FacesOf links triangles that share an edge, GrowChart spreads over those links from
 * a seed and marks what it takes, and Unwrapped seeds charts until no face is left. PackCharts
 * then has to arrange them before they are joined, since until then each chart's coordinates are
 * plain projected positions that overlap the others'.
 */
#include "Kit/Atlas.h"

#include "Kit/Raster.h"

#include <map>
#include <numeric>

namespace Quillmarsh::Forge {
namespace {

/// The cosine of the steepest angle at which a triangle may stand to its chart.
constexpr float Flatness = 0.55f;

// `taken` is shared by all the charts of one mesh: once set, it keeps a face out of the later
// ones.
struct Face {
    std::array<std::uint32_t, 3> corners{};
    Vec3 normal{0};
    std::vector<int> neighbours;
    bool taken = false;
};

// Edges are matched by vertex number, not by place, so triangles on two sides of a split vertex
// are not neighbours. A third face on an edge is linked to the first one only.
std::vector<Face> FacesOf(const MeshData& mesh)
{
    std::vector<Face> faces(mesh.indices.size() / 3);
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> firstOnEdge;
    for (int i = 0; i < std::ssize(faces); ++i) {
        auto& corners = faces[i].corners;
        std::copy_n(&mesh.indices[i * 3], 3, corners.begin());
        const Vec3 a = mesh.positions[corners[0]];
        const Vec3 normal = Normalized(cross(mesh.positions[corners[1]] - a, mesh.positions[corners[2]] - a));
        // A zero normal would fail the flatness test even against itself, and its face would end
        // up in no chart.
        faces[i].normal = normal == Vec3(0) ? Up : normal;
        for (int k = 0; k < 3; ++k) {
            // minmax makes the edge 5-2 of one triangle the same key as the edge 2-5 of the next.
            const int other = firstOnEdge.try_emplace(std::minmax(corners[k], corners[(k + 1) % 3]), i).first->second;
            if (other == i) continue;
            faces[i].neighbours.push_back(other);
            faces[other].neighbours.push_back(i);
        }
    }
    return faces;
}

// Points on an edge do not count as covered, and neither does a triangle that winds the other way.
bool Covers(const MeshData& chart, Vec2 point)
{
    for (std::size_t i = 0; i < chart.indices.size(); i += 3) {
        const auto corner = [&](int k) { return chart.uv[chart.indices[i + k]]; };
        if (ClockwiseArea(corner(0), corner(1), point) > 0 && ClockwiseArea(corner(1), corner(2), point) > 0 &&
            ClockwiseArea(corner(2), corner(0), point) > 0)
            return true;
    }
    return false;
}

/// Spreads from a face over all that can be seen squarely, and unhidden, from the direction in which it looks.
MeshData GrowChart(const MeshData& mesh, std::vector<Face>& faces, int seed)
{
    const Vec3 facing = faces[seed].normal;
    // The helper axis must not be parallel to `facing`, or the cross product would be zero.
    const Vec3 across = normalize(cross(facing, std::abs(facing.z) < 0.9f ? Forward : Right));
    const Vec3 along = cross(across, facing);
    const auto flat = [&](std::uint32_t i) {
        return Vec2(dot(mesh.positions[i], across), dot(mesh.positions[i], along));
    };

    MeshData chart;
    std::map<std::uint32_t, std::uint32_t> vertices;
    std::vector<int> queue{seed};
    // The queue grows while it is read, and may hold a face more than once; `taken` sorts out the
    // repeats. The seed itself passes both tests, as the chart is still empty, so no chart comes
    // out empty.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Face& face = faces[queue[next]];
        if (face.taken || dot(face.normal, facing) < Flatness) continue;
        const Vec2 middle = (flat(face.corners[0]) + flat(face.corners[1]) + flat(face.corners[2])) / 3.0f;
        // The corners are drawn in to 0.8 of their distance from the middle, so that a neighbour
        // that merely shares an edge or a corner is not taken for an overlap. A face that fails
        // here stays free for a later chart.
        if (std::ranges::any_of(face.corners, [&](auto i) { return Covers(chart, Lerp(middle, flat(i), 0.8f)); }))
            continue;

        face.taken = true;
        queue.insert(queue.end(), face.neighbours.begin(), face.neighbours.end());
        for (const std::uint32_t corner : face.corners) {
            // The size is the number that the vertex gets when its position is pushed below.
            // Numbers are per chart, so a vertex on a seam is copied into each chart that uses it.
            const auto [vertex, isNew] = vertices.try_emplace(corner, chart.positions.size());
            chart.indices.push_back(vertex->second);
            if (!isNew) continue;
            chart.positions.push_back(mesh.positions[corner]);
            chart.uv.push_back(flat(corner));
        }
    }
    return chart;
}

}  // namespace

MeshData Unwrapped(const MeshData& mesh)
{
    // Faces that look along an axis go first, upward and downward ones before all: those sides are the broadest.
    std::vector<Face> faces = FacesOf(mesh);
    std::vector<int> seeds(faces.size());
    std::iota(seeds.begin(), seeds.end(), 0);
    // The factor 1.05 settles near ties: a face straight up scores 1.05 and one along x or z
    // scores 1.
    std::ranges::sort(seeds, std::greater(), [&](int i) {
        const Vec3 n = abs(faces[i].normal);
        return std::max({n.x, n.y * 1.05f, n.z});
    });

    std::vector<MeshData> charts;
    for (const int seed : seeds)
        if (!faces[seed].taken) charts.push_back(GrowChart(mesh, faces, seed));
    PackCharts(charts);

    MeshData whole;
    // Indices go first, while the size of `whole.positions` is still the number of vertices from
    // earlier charts: after a chart of 10, index 0 becomes 10. Only positions, indices and uv are
    // carried over.
    for (const MeshData& chart : charts) {
        for (const std::uint32_t index : chart.indices)
            whole.indices.push_back(index + static_cast<std::uint32_t>(whole.positions.size()));
        whole.positions.insert(whole.positions.end(), chart.positions.begin(), chart.positions.end());
        whole.uv.insert(whole.uv.end(), chart.uv.begin(), chart.uv.end());
    }
    return whole;
}

}  // namespace Quillmarsh::Forge
