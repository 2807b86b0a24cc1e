#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Forge {

inline constexpr int RockFaceSize = 1024;

/// A cliff face of beds and joints that joins up at its edges: in red and green the way that it leans, in blue its
/// tone, in alpha how open it is to the sky.
Vec4 RockFaceTexel(Vec2 p);

}  // namespace Quillmarsh::Forge
