#pragma once

// For the renderer's own files only: nothing outside Engine/Render may call GL.

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

#include <epoxy/gl.h>

namespace Quillmarsh::inline Engine {

/// Where Engine/Mesh.glsl expects its inputs. Each has the vertex buffer binding of the same number.
namespace Attribute {
enum : GLuint { Position, Normal, Tangent, Color, Uv, Uv2, Joints, Weights, ObjectRows, Record = ObjectRows + 3 };
}

/// The GL context's state, and the GL names behind the resources.
class Gl {
public:
    /// Checks the current context and sets the state that never changes.
    static Result<> Prepare();

    static GLuint Name(const Texture& texture) { return texture._name; }
    static GLuint Name(const GpuBuffer& buffer);
    static GLenum Kind(const Texture& texture);
    static GLuint Framebuffer(Texture& texture, int layer);

    /// No texture is the screen.
    static void BindTarget(const RenderTarget& target);
    static void BindTarget(GLuint framebuffer, Int2 size, const Texture* texture);
    /// Whether draws go into this texture, so that it cannot be read.
    static bool IsTarget(const Texture& texture);
    static void ClearColor(Vec4 value);
    static void ClearDepth();

    /// Sets a pass's program, values and state; false when it cannot be drawn.
    static bool UsePass(const Material& material, int pass, const PropertyBlock* block, bool skinned = false);
    /// Uploads the mesh if need be and binds it; returns the type of its indices.
    static GLenum BindMesh(Mesh& mesh);
    static void DrawIndices(GLenum indexType, int first, int count, int instances);
    /// Covers the bound target with a pass; with `behindAll`, only where nothing has been drawn.
    static void CoverTarget(const Material& material, int pass, const PropertyBlock* block, bool behindAll = false);

    /// The running count of this frame.
    static FrameStats& Counting();
    static void CountDraw(std::int64_t triangles);
    /// Counts and logs the errors that GL has flagged since the last call.
    static void CollectErrors();
};

}  // namespace Quillmarsh::inline Engine
