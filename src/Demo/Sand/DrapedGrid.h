#pragma once

#include "Beach/Model/BeachParams.h"
#include "Engine/Render/MeshData.h"

namespace Quillmarsh::Demo {

/// A rectangle laid just over the sand, in world space. To someone who faces along `yaw` (radians), u and the first
/// of `size` run to the right, v and the second away.
MeshData DrapedGrid(const Beach::BeachParams& beach, Vec2 centre, float yaw, Vec2 size);

}  // namespace Quillmarsh::Demo
