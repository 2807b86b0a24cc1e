/*
 * Finds vertices that share a place, and uses them to smooth normals across texture seams.
 */
#include "Kit/Form.h"

#include <map>

namespace Quillmarsh::Forge {

std::vector<std::uint32_t> Twins(const std::vector<Vec3>& positions)
{
    constexpr float StepsPerMillimetre = 200;
    std::map<std::array<int, 3>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> twins;
    for (const Vec3 position : positions) {
        const Vec3 p = position * StepsPerMillimetre;
        // Rounds to a grid of 0.005 mm: 1.001 mm and 1 mm both give 200.
        const std::array place{RoundToEven(p.x), RoundToEven(p.y), RoundToEven(p.z)};
        twins.push_back(firstAt.try_emplace(place, twins.size()).first->second);
    }
    return twins;
}

void SmoothNormals(MeshData& mesh, const std::vector<std::uint32_t>& twins)
{
    // Triangles are joined at first twins, so normals are computed there and then copied to the
    // rest.
    MeshData joined{.positions = mesh.positions};
    for (const std::uint32_t index : mesh.indices)
        joined.indices.push_back(twins[index]);
    joined.RecalculateNormals();

    mesh.normals.clear();
    for (const std::uint32_t twin : twins)
        mesh.normals.push_back(joined.normals[twin]);
}

}  // namespace Quillmarsh::Forge
