#pragma once

#include "Engine/Render/Gl.h"
#include "Engine/Render/RenderPass.h"

namespace Quillmarsh::inline Engine {

/// The colour and depth that a camera draws its scene into.
class SceneTarget {
public:
    SceneTarget(Int2 size, int samples);
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    void Bind() const;
    /// What was drawn, with one sample per pixel; the depth is only valid when it is asked for.
    FrameTargets Resolve(bool withDepth) const;

private:
    Int2 _size;
    FrameTargets _textures;
    GLuint _plain = 0;
    GLuint _multisampled = 0;
    std::array<GLuint, 2> _sampleBuffers{};
};

/// Keeps the targets that frames keep asking for, and lets go of those that they no longer do.
class TargetPool {
public:
    SceneTarget& ForScene(Int2 size, int samples);
    /// A high-range colour texture.
    const TexturePtr& Temporary(std::string_view name, Int2 size);
    void EndFrame();

private:
    template <class Target>
    struct Kept {
        Target target;
        bool used = true;
    };

    std::map<std::tuple<int, int, int>, Kept<std::unique_ptr<SceneTarget>>> _sceneTargets;
    std::map<std::tuple<PropertyId, int, int>, Kept<TexturePtr>> _temporaries;
};

}  // namespace Quillmarsh::inline Engine
