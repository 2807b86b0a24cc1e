/*
 * Gives the rest of the engine access to the renderer in two ways. Hooks, submitted draws,
 * statistics and requests go to the current `RenderPipeline`, which holds their state. Full-screen
 * passes, clears and overlay meshes instead go straight to `Gl` and are issued before the call
 * returns, each binding its own target first.
 */
#include "Engine/Render/Graphics.h"

#include "Engine/Render/Gl.h"
#include "Engine/Render/RenderPipeline.h"

namespace Quillmarsh::inline Engine::Graphics {

Signal<>& BeginFrame()
{
    return RenderPipeline::Current().beginFrame;
}

Signal<Camera&>& BeginCamera()
{
    return RenderPipeline::Current().beginCamera;
}

Signal<Camera&>& AfterCamera()
{
    return RenderPipeline::Current().afterCamera;
}

Signal<>& Overlay()
{
    return RenderPipeline::Current().overlay;
}

void Submit(DrawCall call)
{
    RenderPipeline::Current().submitted.push_back(std::move(call));
}

void DrawFullScreen(const RenderTarget& target, const Material& material, int pass, const PropertyBlock* block)
{
    Gl::BindTarget(target);
    Gl::CoverTarget(material, pass, block);
}

void Blit(const TexturePtr& source, const RenderTarget& target, Material& material, int pass)
{
    const Vec2 size(source->Width(), source->Height());
    material.Set("_BlitTexture", source);
    // A source of 200 by 100 pixels gives (0.005, 0.01, 200, 100).
    material.Set("_BlitTexelSize", Vec4(1.0f / size, size));
    DrawFullScreen(target, material, pass);
    // The material outlives this call, so it is given an empty texture rather than left referring
    // to `source`.
    material.Set("_BlitTexture", TexturePtr());
}

void Clear(const RenderTarget& target, Vec4 value)
{
    Gl::BindTarget(target);
    Gl::ClearColor(value);
}

void DrawOver(Mesh& mesh, const Material& material, const Mat4& toClip, const PropertyBlock* block, int firstIndex,
              int indexCount)
{
    // A negative count stands for the rest of the mesh: with 36 indices and a `firstIndex` of 30
    // it becomes 6.
    if (indexCount < 0) indexCount = static_cast<int>(mesh.Data().indices.size()) - firstIndex;
    // A start at or past the end leaves nothing to draw, and returns before any global or target
    // is changed.
    if (indexCount <= 0) return;
    ShaderGlobals().Set("_OverlayToClip", toClip);
    Gl::BindTarget(RenderPipeline::Current().overlayTarget);
    if (!Gl::UsePass(material, 0, block)) return;

    glDisable(GL_DEPTH_TEST);
    Gl::DrawIndices(Gl::BindMesh(mesh), firstIndex, indexCount, 1);
}

void RequestHooks()
{
    RenderPipeline::Current().hooksRequested = true;
}

std::string DeviceName()
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool IsSoftwareRasteriser()
{
    // Worked out at the first call and kept for the rest of the process. That first call needs a
    // current GL context, because `DeviceName` asks the driver.
    static const bool s_software =
        std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                            [](const char* name) { return DeviceName().find(name) != std::string::npos; });
    return s_software;
}

FrameStats Stats()
{
    return RenderPipeline::Current().stats;
}

FrameTiming Timing()
{
    return RenderPipeline::Current().timer.Latest();
}

void CountIndirectTriangles(bool count)
{
    RenderPipeline::Current().countIndirectTriangles = count;
}

}  // namespace Quillmarsh::inline Engine::Graphics
