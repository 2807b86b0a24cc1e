#pragma once

#include "Beach/Scenery/EndlessHeadlands.h"

namespace Quillmarsh::Beach {

/// Adds to a headland's mesh the blocks that have fallen from its cliff and lie in heaps along the foot.
///
/// Nothing collides with them, so only stones low enough to step over lie where the walker can go. A vertex's u
/// is its block's tone, from 1 to 2, and its v its height above the ground in radii of the block.
///
/// The triangles are laid down in runs of blocks of a like size, each run a short stretch of the shore. The smaller
/// its blocks, the nearer a run must be to be seen at all.
std::vector<FallenRun> AddFallenRock(MeshData& mesh, const BeachParams& b, const EndlessHeadlands::Head& h);

}  // namespace Quillmarsh::Beach
