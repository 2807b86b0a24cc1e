#pragma once

#include "Engine/Render/FrameTimer.h"
#include "Engine/Render/Graphics.h"

namespace Quillmarsh::inline Engine {

/// Renders the frame, for the host; the game goes through `Graphics` and `Camera`.
///
/// Each camera in turn: its hooks, the shadow map, what is opaque, the sky, what is transparent, the enqueued
/// passes, post-processing. Then the overlay.
class RenderPipeline {
public:
    Signal<> beginFrame;
    Signal<Camera&> beginCamera;
    Signal<Camera&> afterCamera;
    Signal<> overlay;

    std::vector<DrawCall> submitted;
    RenderTarget overlayTarget;  ///< Where `Graphics::DrawOver` goes.
    bool hooksRequested = false;
    bool countIndirectTriangles = false;
    FrameStats stats;
    FrameTimer timer;

    static RenderPipeline& Current();
    /// Readies a new GL context; fails when it cannot do what the renderer needs.
    static Result<> Prepare();
    static Image ReadScreen();

    RenderPipeline();
    ~RenderPipeline();

    void DrawFrame();
    /// Raises a frame's hooks and draws nothing.
    void RunHooks();
    /// Drops what was submitted for this frame.
    void EndFrame();

    void Render(Camera& camera);
    const TexturePtr& Temporary(std::string_view name, Int2 size);

private:
    struct Parts;

    void ForEachCamera(void (RenderPipeline::*visit)(Camera&));
    void RaiseHooks(Camera& camera);
    void DrawScene(const Camera& camera, int samples);
    void Forget(Camera& camera);

    std::unique_ptr<Parts> _parts;
    std::vector<Camera*> _cameras;
};

}  // namespace Quillmarsh::inline Engine
