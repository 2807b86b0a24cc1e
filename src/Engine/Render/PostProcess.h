#pragma once

#include "Engine/Render/Graphics.h"
#include "Engine/Render/PostVolume.h"
#include "Engine/Render/RenderPass.h"

namespace Quillmarsh::inline Engine {

/// Turns a camera's high-range picture into the one that is shown (Engine/Post.shader).
class PostProcess {
public:
    /// `smoothEdges` stands in for multisampling where there is none.
    void Run(const FrameTargets& frame, const PostSettings& settings, bool smoothEdges, const RenderTarget& output);

private:
    TexturePtr Bloom(const FrameTargets& frame, float threshold);

    MaterialPtr _material;
};

}  // namespace Quillmarsh::inline Engine
