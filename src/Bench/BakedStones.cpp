/*
 * Submits stones whose places are fixed, as one instanced draw for each mesh that has stones. The
 * constructor uploads the records once, and each late update only submits the same calls again.
 */
#include "Bench/BakedStones.h"

#include "Engine/Render/GpuBuffer.h"

namespace Quillmarsh::Bench {
namespace {

Bounds Around(const std::vector<BakedStones::Stone>& stones)
{
    // Needs at least one stone, which the constructor sees to by skipping empty lists.
    Bounds bounds{stones.front().centre};
    // Half the box's diagonal reaches its corners whatever the yaw, so the turn can be ignored
    // here.
    for (const BakedStones::Stone& stone : stones)
        bounds.Enclose(Bounds{stone.centre, Vec3(length(stone.halfSize))});
    return bounds;
}

}  // namespace

BakedStones::BakedStones(const Layout& layout, const Beach::PebbleMeshSet& meshes, const MaterialPtr& material)
{
    for (std::size_t mesh = 0; mesh < layout.size(); ++mesh) {
        const std::vector<Stone>& stones = layout[mesh];
        if (stones.empty()) continue;
        // Layout and mesh set share one index, so the order of both must match.
        _draws.push_back({.mesh = meshes.meshes[mesh],
                          .material = material,
                          .worldBounds = Around(stones),
                          .castShadows = true,
                          .instances = static_cast<int>(stones.size()),
                          .records = GpuBuffer::Create(stones.size() * sizeof(Stone), stones.data())});
    }
}

void BakedStones::LateUpdate()
{
    for (const DrawCall& draw : _draws)
        Graphics::Submit(draw);
}

}  // namespace Quillmarsh::Bench
