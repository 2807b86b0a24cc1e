#pragma once

#include "Engine/Render/MeshData.h"

namespace Quillmarsh::Forge {

/// The same triangles, cut into nearly flat charts that lie side by side in the texture at one scale.
MeshData Unwrapped(const MeshData& mesh);

/// Turns, scales and moves the charts' texture coordinates until they fill the unit square without touching.
void PackCharts(std::vector<MeshData>& charts);

}  // namespace Quillmarsh::Forge
