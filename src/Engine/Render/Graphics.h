#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Image.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::inline Engine {

class Camera;

/// A mesh to be drawn without a scene object.
struct DrawCall {
    static constexpr std::size_t InstanceRecordSize = 32;

    MeshPtr mesh;
    MaterialPtr material;
    Mat4 matrix{1};
    PropertyBlockPtr block;
    std::optional<Bounds> worldBounds;  ///< None takes the mesh's, through `matrix`.
    Ref<Camera> camera;                 ///< None is every camera of this frame.
    int layer = 0;
    bool castShadows = false;
    bool receiveShadows = true;

    /// A part of the mesh; no count means all from `firstIndex` on.
    int firstIndex = 0;
    std::optional<int> indexCount;

    /// Copies, which the shader tells apart by `gl_InstanceID`.
    int instances = 1;
    /// When set, the counts come from this buffer's `IndirectCommand` number `command`.
    GpuBufferPtr commands;
    int command = 0;
    /// When set, each instance gets a record of two vec4, from record number `firstRecord` on, as `inRecordA`
    /// and `inRecordB`.
    GpuBufferPtr records;
    int firstRecord = 0;
};

/// One layer of a texture (or one face of a cube: +x, -x, +y, -y, +z, -z) to draw into.
struct RenderTarget {
    TexturePtr texture;
    int layer = 0;
};

/// Of the last frame that was drawn.
struct FrameStats {
    int draws = 0;
    std::int64_t triangles = 0;  ///< Those of indirect draws are counted only after `CountIndirectTriangles`.
    int glErrors = 0;            ///< Since the run began.
};

/// Milliseconds of the latest frame that has been measured; 0 where the driver cannot tell.
struct FrameTiming {
    double cpuMs = 0;  ///< The whole frame.
    double gpuMs = 0;  ///< Only what it drew.
};

/// The door to the renderer for everything that is not a `MeshRenderer`.
namespace Graphics {

/// Raised once per frame before any camera renders.
Signal<>& BeginFrame();
/// Raised before each camera renders: the moment to bake, dispatch and submit for that camera.
Signal<Camera&>& BeginCamera();
/// Raised when a camera's finished picture is in its target, for `DrawOver` to draw on.
Signal<Camera&>& AfterCamera();
/// Raised after all cameras, for `DrawOver` to draw on the screen.
Signal<>& Overlay();

/// Adds a draw to this frame, to be culled and sorted with the scene's. Its block is read when it is drawn.
void Submit(DrawCall call);

/// At once: covers a target with one pass of a material, as one triangle (see Engine/FullScreen.glsl).
void DrawFullScreen(const RenderTarget& target, const Material& material, int pass,
                    const PropertyBlock* block = nullptr);
/// At once: `DrawFullScreen` with `source` as the texture "_BlitTexture", and "_BlitTexelSize" as its
/// (1 / width, 1 / height, width, height).
void Blit(const TexturePtr& source, const RenderTarget& target, Material& material, int pass);
/// At once: fills a target with the values as they are.
void Clear(const RenderTarget& target, Vec4 value);
/// At once, during `AfterCamera` or `Overlay`: draws a mesh over the picture, in gamma space and without depth.
/// `toClip` reaches the shader as "_OverlayToClip". Draws `indexCount` indices from `firstIndex`, or all.
void DrawOver(Mesh& mesh, const Material& material, const Mat4& toClip, const PropertyBlock* block = nullptr,
              int firstIndex = 0, int indexCount = -1);

/// Says that work is waiting which only the render hooks move on: a tile to bake, a pick to dispatch. A script that
/// skips drawing then runs the hooks of the next frame all the same.
void RequestHooks();

std::string DeviceName();
bool IsSoftwareRasteriser();
FrameStats Stats();
FrameTiming Timing();
/// For scripts and benchmarks: reads indirect commands back for `Stats`, which waits for the GPU.
void CountIndirectTriangles(bool count);

}  // namespace Graphics
}  // namespace Quillmarsh::inline Engine
