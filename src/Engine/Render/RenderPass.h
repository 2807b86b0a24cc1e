#pragma once

#include "Engine/Render/Resources.h"

#include <string_view>

namespace Quillmarsh::inline Engine {

/// A camera's picture between the scene and the post-processing.
struct FrameTargets {
    TexturePtr color;  ///< Linear and in high range. A pass may put another texture of its size here.
    TexturePtr depth;  ///< `EyeDepth` in Engine/Camera.glsl turns its values into metres.

    /// A texture like `color` at a fraction of its size (at least one texel), with undefined content. It is kept
    /// under its name for as long as it is asked for every frame.
    TexturePtr Temporary(std::string_view name, int divisor) const;
};

/// Work on a camera's picture, added with `Camera::Enqueue`.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Record(FrameTargets& frame) = 0;
};

}  // namespace Quillmarsh::inline Engine
