/*
 * Generates the vertices and triangles of the ground grid, the sea's single quad and the strip for
 * a wave. The grid and the strip space their vertices closely where detail matters and ever wider
 * away from it, each from a list of offsets worked out first.
 */
#include "Beach/Scenery/ShoreMeshes.h"

#include "Beach/Model/BeachFunction.h"

namespace Quillmarsh::Beach {

std::vector<float> GroundGrid::Axis() const
{
    std::vector<float> half;
    // The small allowance keeps the last near step when repeated addition has drifted just past
    // nearHalf.
    for (float at = 0; at <= nearHalf + 0.001f; at += nearStep)
        half.push_back(at);
    float step = nearStep;
    // The step grows before it is added: from 4, with a step of 1 and a growth of 2, come 6, 10
    // and 18. The last offset may pass farHalf, and the horizon's steps carry on from the step
    // reached here.
    while (half.back() < farHalf)
        half.push_back(half.back() + (step *= growth));
    while (half.back() < horizonHalf)
        half.push_back(half.back() + (step *= horizonGrowth));

    std::vector<float> axis;
    // Leaves out the mirrored zero, which would otherwise double the middle line: 0, 1, 2 becomes
    // -2, -1, 0, 1, 2.
    std::transform(half.rbegin(), half.rend() - 1, std::back_inserter(axis), [](float at) { return -at; });
    axis.insert(axis.end(), half.begin(), half.end());
    return axis;
}

MeshData GroundGrid::Build() const
{
    const std::vector<float> axis = Axis();
    MeshData mesh;
    for (const float z : axis)
        for (const float x : axis)
            mesh.positions.emplace_back(x, 0, z);
    mesh.normals.assign(mesh.positions.size(), Up);

    const auto count = static_cast<std::uint32_t>(axis.size());
    for (std::uint32_t row = 0; row + 1 < count; ++row)
        for (std::uint32_t a = row * count; a + 1 < (row + 1) * count; ++a) {
            mesh.AddTriangle(a, a + count, a + 1);
            mesh.AddTriangle(a + 1, a + count, a + count + 1);
        }
    return mesh;
}

MeshData SeaPlane::Build() const
{
    using namespace BeachFunction;
    const auto corner = [&](float along, float out) {
        return AtHeight(Along * along + Sea * (out + SeaOffset), depth);
    };
    MeshData mesh;
    mesh.positions = {corner(-halfLength, nearOffset), corner(halfLength, nearOffset), corner(halfLength, farOffset),
                      corner(-halfLength, farOffset)};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.RecalculateNormals();
    return mesh;
}

std::vector<float> WaveStrip::Across() const
{
    constexpr float WidestStep = 0.6f;
    constexpr float WidestFrom = 5;

    std::vector<float> across;
    // The step is crestStep at the crest and 0.6 m at 5 m from it, so crestStep must be above zero
    // for the loop to move on.
    for (float c = -behind; c < ahead; c += Lerp(crestStep, WidestStep, std::abs(c - Crest) / WidestFrom))
        across.push_back(c);
    // The strip ends exactly at ahead, however short that makes the last step.
    across.push_back(ahead);
    return across;
}

MeshData WaveStrip::Build() const
{
    const std::vector<float> across = Across();
    // Rounding up keeps alongStep whole, so the strip can run past its length: 10 m in steps of 3
    // gives four segments, from -5 to 7.
    const int segments = CeilToInt(length / alongStep);
    MeshData mesh;
    for (int i = 0; i <= segments; ++i)
        for (const float c : across)
            mesh.positions.emplace_back(alongStep * static_cast<float>(i) - length / 2, 0, c);
    mesh.AddGrid(segments + 1, static_cast<int>(across.size()));
    return mesh;
}

}  // namespace Quillmarsh::Beach
