#include "Beach/Ground/PebbleMeshSet.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/Mesh.h"

#include <fmt/core.h>

#include <map>

namespace Quillmarsh::Beach {
namespace {

/// Per level, the parts into which each edge of an icosahedron is cut. The finest is seen in the hand.
constexpr int Divisions[PebbleMeshSet::Levels] = {14, 2, 1};

/// A unit sphere of even triangles.
MeshData Geodesic(int divisions)
{
    constexpr float G = 1.618034f;
    constexpr Vec3 Corners[] = {{-1, G, 0},  {1, G, 0},  {-1, -G, 0}, {1, -G, 0}, {0, -1, G},  {0, 1, G},
                                {0, -1, -G}, {0, 1, -G}, {G, 0, -1},  {G, 0, 1},  {-G, 0, -1}, {-G, 0, 1}};
    constexpr int Faces[][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    MeshData sphere;
    std::map<std::array<int, std::size(Corners)>, std::uint32_t> byWeights;
    for (const auto& face : Faces) {
        const auto vertex = [&](int i, int j) {
            std::array<int, std::size(Corners)> weights{};
            Vec3 point(0);
            for (const auto& [corner, weight] : {std::pair(face[0], divisions - i - j), {face[1], i}, {face[2], j}}) {
                weights[corner] = weight;
                point += Corners[corner] * static_cast<float>(weight);
            }
            const auto [entry, isNew] = byWeights.try_emplace(weights, sphere.positions.size());
            if (isNew) sphere.positions.push_back(normalize(point));
            return entry->second;
        };
        for (int i = 0; i < divisions; ++i) {
            for (int j = 0; i + j < divisions; ++j) {
                sphere.AddTriangle(vertex(i, j), vertex(i + 1, j), vertex(i, j + 1));
                if (i + j + 1 < divisions) sphere.AddTriangle(vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1));
            }
        }
    }
    return sphere;
}

/// A broken block of stone whose edges the surf has worn round.
class Stone {
public:
    explicit Stone(int shape) : _roundness(2.7f + 0.4f * shape)
    {
        SeededRandom random(shape + 40);
        constexpr Vec3 Sides[] = {Right, -Right, Up, -Up, Forward, -Forward};
        for (const Vec3 side : Sides)
            _faces.push_back(normalize(side + (side.y == 0 ? 0.5f : 0.25f) * random.InsideUnitSphere()) /
                             random.Range(0.95f, 1.12f));
        for (int chip = 0; chip < 5; ++chip) {
            const Vec3 facing = random.OnUnitSphere();
            _faces.push_back(facing / random.Range(0.92f, 1.2f));
        }
    }

    /// The surface in a direction from the centre: a soft minimum of the distances to the faces.
    Vec3 Surface(Vec3 direction) const
    {
        float sum = 0;
        for (const Vec3 face : _faces)
            sum += std::pow(std::max(dot(face, direction), 0.0f), _roundness);
        return direction * std::pow(sum, -1 / _roundness);
    }

private:
    float _roundness;          ///< From about 2, an egg, upwards to a block.
    std::vector<Vec3> _faces;  ///< Each is its normal over its distance.
};

MeshData Carve(const Stone& stone, int level)
{
    // Few corners enclose less than the stone does, which would show as a step between the levels.
    const float fill = 1 + 0.14f / Square(Divisions[level]);
    MeshData mesh = Geodesic(Divisions[level]);
    for (Vec3& position : mesh.positions)
        position = stone.Surface(position) * fill;
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace

std::shared_ptr<PebbleMeshSet> PebbleMeshSet::Make()
{
    auto set = std::make_shared<PebbleMeshSet>();
    for (int level = 0; level < Levels; ++level)
        for (int shape = 0; shape < Shapes; ++shape)
            set->meshes[level * Shapes + shape] =
                Mesh::Create(fmt::format("Pebble {}.{}", shape, level), Carve(Stone(shape), level));
    return set;
}

}  // namespace Quillmarsh::Beach
