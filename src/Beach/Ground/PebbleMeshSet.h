#pragma once

#include "Engine/Render/Resources.h"

#include <array>

namespace Quillmarsh::Beach {

/// The pebbles' meshes: eight shapes at three levels of detail, of which level 0 is the finest. Each reaches from
/// about -1 to 1 along every axis, so a pebble's scale is its half size.
struct PebbleMeshSet {
    static constexpr int Shapes = 8;
    static constexpr int Levels = 3;

    std::array<MeshPtr, static_cast<std::size_t>(Shapes) * Levels> meshes;

    /// Worn stones, the same on every device.
    static std::shared_ptr<PebbleMeshSet> Make();

    const MeshPtr& Get(int level, int shape) const { return meshes[level * Shapes + shape]; }
};

}  // namespace Quillmarsh::Beach
