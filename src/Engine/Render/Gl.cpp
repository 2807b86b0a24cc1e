/*
 * Wraps the GL calls that drawing needs and keeps a record beside the context: the current target,
 * an empty vertex array and the running counts. Prepare must come first, since it makes that
 * vertex array and sets state that later calls take for granted. A draw then binds a target, gets
 * its program, values and state from UsePass, binds a mesh and issues its indices; CoverTarget
 * needs no mesh.
 */
#include "Engine/Render/Gl.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/GlProgram.h"
#include "Engine/Render/GpuBuffer.h"

namespace Quillmarsh::inline Engine {
namespace {

struct Context {
    GLuint noVertices = 0;
    // Compared by address only and never read through; null while the screen or a bare framebuffer
    // is bound.
    const Texture* target = nullptr;
    FrameStats counting;
};

PerRun<Context> s_context;

// In the order of the enumerations that index them.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum BlendOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_MIN, GL_MAX};
constexpr GLenum DepthTests[] = {GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_ALWAYS};

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// Sets every piece of state it governs for each pass, switching off what the pass does not use, so
// that nothing carries over from the pass before.
void ApplyState(const ShaderFile::Pass& pass, const Material& material)
{
    // A setting is either a constant of the shader file or the name of a material property, whose
    // float is then turned into an integer.
    const auto number = [&](const ShaderFile::Setting& setting) {
        return setting.property ? ToInt(material.GetFloat(*setting.property)) : setting.value;
    };

    std::array<GLenum, 4> blend{};
    std::ranges::transform(pass.blend, blend.begin(), [&](const auto& setting) {
        // The number may come from a material, so it is clamped to the table: 15 becomes 10, the
        // last entry.
        return BlendFactors[std::clamp<int>(number(setting), 0, std::size(BlendFactors) - 1)];
    });
    // One and zero with addition just overwrite the target, so blending can be off. With another
    // operation it must stay on even for these factors, as a minimum still reads the target.
    const bool replaces = blend == std::array<GLenum, 4>{GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    Switch(GL_BLEND, !replaces || pass.blendOp != ShaderFile::BlendOp::Add);
    glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
    glBlendEquation(BlendOps[static_cast<int>(pass.blendOp)]);
    glColorMask(pass.colorMask[0], pass.colorMask[1], pass.colorMask[2], pass.colorMask[3]);

    const auto cull = static_cast<CullMode>(number(pass.cull));
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);

    // Stays on even for a pass that always succeeds, because GL writes no depth while the test is
    // disabled.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(DepthTests[static_cast<int>(pass.depthTest)]);
    glDepthMask(number(pass.depthWrite) != 0);
    Switch(GL_POLYGON_OFFSET_FILL, pass.depthOffset != Vec2(0));
    glPolygonOffset(pass.depthOffset.x, pass.depthOffset.y);
}

}  // namespace

Result<> Gl::Prepare()
{
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 31) return Failure{"the graphics driver has no OpenGL ES 3.1"};
    // Version 3.2 can draw into floating-point textures by itself; 3.1 needs one of the two
    // extensions.
    if (epoxy_gl_version() < 32 && !epoxy_has_gl_extension("GL_EXT_color_buffer_float") &&
        !epoxy_has_gl_extension("GL_EXT_color_buffer_half_float"))
        return Failure{"the graphics driver cannot draw into floating-point textures"};

    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    // Rows of texels are packed without padding; by default GL would expect a row of 3 bytes to
    // take up 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // These constants are what a shader reads for an attribute whose array is not enabled, so a
    // mesh without colours, say, is drawn white.
    glVertexAttrib4f(Attribute::Normal, 0, 1, 0, 0);
    glVertexAttrib4f(Attribute::Tangent, 1, 0, 0, 1);
    glVertexAttrib4f(Attribute::Color, 1, 1, 1, 1);
    glVertexAttrib4f(Attribute::Uv2, 0, 0, 0, 0);
    glGenVertexArrays(1, &s_context->noVertices);
    return {};
}

GLuint Gl::Name(const GpuBuffer& buffer)
{
    return buffer._name;
}

GLenum Gl::Kind(const Texture& texture)
{
    constexpr GLenum Kinds[] = {GL_TEXTURE_2D, GL_TEXTURE_2D_ARRAY, GL_TEXTURE_CUBE_MAP};
    return Kinds[static_cast<int>(texture._desc.kind)];
}

// Makes a layer's framebuffer on first use and keeps the name in the texture, where 0 means not
// made yet. Only the first call leaves it bound, so callers must bind the result themselves.
GLuint Gl::Framebuffer(Texture& texture, int layer)
{
    GLuint& framebuffer = texture._framebuffers[layer];
    if (framebuffer != 0) return framebuffer;

    const TextureDesc& desc = texture._desc;
    const bool depth = desc.format == TextureFormat::Depth16 || desc.format == TextureFormat::Depth24;
    const GLenum attachment = depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    // The six faces have consecutive enumerants, so layer 2 is the positive Y face.
    const GLenum face = desc.kind == TextureKind::Cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + layer : GL_TEXTURE_2D;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (desc.kind == TextureKind::Array)
        glFramebufferTextureLayer(GL_FRAMEBUFFER, attachment, texture._name, 0, layer);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, face, texture._name, 0);
    return framebuffer;
}

void Gl::BindTarget(const RenderTarget& target)
{
    if (Texture* texture = target.texture.get())
        BindTarget(Framebuffer(*texture, target.layer), {texture->Width(), texture->Height()}, texture);
    else
        BindTarget(0, {Screen::Width(), Screen::Height()}, nullptr);
}

void Gl::BindTarget(GLuint framebuffer, Int2 size, const Texture* texture)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Remembered so that GlProgram::Use can tell when a sampler would read the texture being drawn
    // into.
    s_context->target = texture;
}

bool Gl::IsTarget(const Texture& texture)
{
    return s_context->target == &texture;
}

void Gl::ClearColor(Vec4 value)
{
    // Clearing obeys the write masks, and the last pass may have turned some channels off.
    // ClearDepth opens its mask for the same reason.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(value.x, value.y, value.z, value.w);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gl::ClearDepth()
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

bool Gl::UsePass(const Material& material, int pass, const PropertyBlock* block, bool skinned)
{
    Shader& shader = *material.GetShader();
    GlProgram* program = shader.Program(pass, skinned);
    // Nothing has been bound or changed at this point, so a caller that gets false must skip its
    // draw, or it would run with the previous pass's program.
    if (!program) return false;
    program->Use(block, material);
    ApplyState(shader.File().passes[pass], material);
    return true;
}

GLenum Gl::BindMesh(Mesh& mesh)
{
    mesh.Upload();
    glBindVertexArray(mesh._vertexArray);
    return mesh._indexType;
}

void Gl::DrawIndices(GLenum indexType, int first, int count, int instances)
{
    // GL takes a byte offset into the bound index buffer, disguised as a pointer: starting at
    // index 6 gives 12 with 16-bit indices and 24 with 32-bit ones.
    const std::size_t offset = first * (indexType == GL_UNSIGNED_INT ? sizeof(GLuint) : sizeof(GLushort));
    glDrawElementsInstanced(GL_TRIANGLES, count, indexType, reinterpret_cast<const void*>(offset), instances);
    // Widened before multiplying, so that many instances cannot overflow an int: 36 indices in 10
    // instances count as 120 triangles.
    const std::int64_t triangles = std::int64_t{count} / 3 * instances;
    CountDraw(triangles);

    // A software rasteriser's threads idle until they are flushed, while this one works through the next vertices.
    constexpr int WorthStarting = 20000;
    if (triangles > WorthStarting && Graphics::IsSoftwareRasteriser()) glFlush();
}

void Gl::CoverTarget(const Material& material, int pass, const PropertyBlock* block, bool behindAll)
{
    if (!UsePass(material, pass, block)) return;
    // Must follow UsePass, whose ApplyState has just set the same state from the shader file. With
    // the depth test off, the triangle covers every pixel.
    glDisable(GL_CULL_FACE);
    Switch(GL_DEPTH_TEST, behindAll);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // No vertex data is attached, so the pass's vertex shader has to work out the three corners
    // itself.
    glBindVertexArray(s_context->noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

FrameStats& Gl::Counting()
{
    return s_context->counting;
}

void Gl::CountDraw(std::int64_t triangles)
{
    ++Counting().draws;
    Counting().triangles += triangles;
}

void Gl::CollectErrors()
{
    constexpr int MostLogged = 10;
    // Errors are counted beyond the limit but no longer logged: the eleventh raises the count in
    // silence.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && ++Counting().glErrors <= MostLogged)
        Log::Error("[Render] GL error {:#x}", error);
}

}  // namespace Quillmarsh::inline Engine
