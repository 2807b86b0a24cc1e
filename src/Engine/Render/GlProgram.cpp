/*
 * Compiles and links the stages of a shader pass, then asks GL what the linked program reads, so
 * that values can be matched to it by property. Link runs Attach for each stage and Reflect once
 * linking has succeeded. Reflect sorts the inputs into loose uniforms, samplers, uniform blocks
 * and storage blocks, and Use walks those lists before a draw. The lists' order matters: a
 * sampler's index is its texture unit and a block's index is its binding.
 */
#include "Engine/Render/GlProgram.h"

#include "Engine/Core/PerRun.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::string_view Precisions =
    "precision highp float; precision highp int; precision highp sampler2D; precision highp sampler2DArray; "
    "precision highp samplerCube; precision highp sampler2DShadow;\n";

// The getter is passed in because shaders and programs have separate ones with the same signature.
// Text beyond the 4096-byte buffer is cut off.
std::string InfoLog(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    std::string log(4096, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(length);
    return log;
}

/// The active resources of one kind in a linked program.
struct Resources {
    GLuint program;
    GLenum kind;

    int Count() const
    {
        GLint count = 0;
        glGetProgramInterfaceiv(program, kind, GL_ACTIVE_RESOURCES, &count);
        return count;
    }

    int Get(int index, GLenum property) const
    {
        GLint value = 0;
        glGetProgramResourceiv(program, kind, index, 1, &property, 1, nullptr, &value);
        return value;
    }

    /// Without the "[0]" of an array.
    std::string Name(int index) const
    {
        char name[128];
        glGetProgramResourceName(program, kind, index, sizeof name, nullptr, name);
        // GL reports an array as its first element, so "lights[0]" becomes "lights", the name a
        // property would have. Without a bracket the whole name is kept.
        return {name, std::string_view(name).substr(0, std::string_view(name).find('[')).size()};
    }
};

/// What a sampler reads while nobody has given it a texture; null for a uniform that is no sampler.
TexturePtr FallbackTexture(GLenum type, ShaderFile::Fallback look)
{
    if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_ARRAY && type != GL_SAMPLER_CUBE && type != GL_SAMPLER_2D_SHADOW)
        return nullptr;
    // One texture per sampler type and look, shared by all programs that need it.
    static PerRun<std::map<std::pair<GLenum, ShaderFile::Fallback>, TexturePtr>> s_made;
    TexturePtr& texture = (*s_made)[{type, look}];
    if (texture) return texture;

    if (type == GL_SAMPLER_2D_SHADOW)
        return texture = Texture::Create({.format = TextureFormat::Depth16, .filter = TextureFilter::Shadow});
    // Indexed by the look, so the rows must keep the order of that enumeration.
    constexpr Image::Pixel Looks[] = {{255, 255, 255, 255}, {0, 0, 0, 0}, {128, 128, 128, 128}, {128, 128, 255, 255}};
    const Image::Pixel& texel = Looks[static_cast<int>(look)];
    const TextureKind kind = type == GL_SAMPLER_2D     ? TextureKind::Flat
                             : type == GL_SAMPLER_CUBE ? TextureKind::Cube
                                                       : TextureKind::Array;
    texture = Texture::Create({.name = "Fallback", .kind = kind});
    if (kind == TextureKind::Flat) texture->Upload(texel);
    // These calls write to whatever texture is bound to the target, so they rely on
    // Texture::Create leaving the new one bound.
    if (kind == TextureKind::Array)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
    for (int face = 0; kind == TextureKind::Cube && face < 6; ++face)
        glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
    return texture;
}

ShaderFile::Fallback DeclaredFallback(const ShaderFile& file, const std::string& name)
{
    // A sampler that the file declares no property for falls back to black.
    const auto property = std::ranges::find(file.properties, name, &ShaderFile::Property::name);
    return property == file.properties.end() ? ShaderFile::Fallback::Black : property->fallback;
}

}  // namespace

// On any failure the unique pointer deletes the half-built GL program, and the caller gets the
// reason with the driver's log.
Result<std::unique_ptr<GlProgram>> GlProgram::Link(const ShaderFile& file, bool kernel, const std::string& defines)
{
    auto program = std::make_unique<GlProgram>();
    // The same code is compiled for each stage and told apart by these macros. VARYING turns one
    // declaration into an output of the vertex stage and an input of the fragment stage.
    Result<> attached =
        kernel ? program->Attach(file, GL_COMPUTE_SHADER, defines + "#define COMPUTE\n")
               : program->Attach(file, GL_VERTEX_SHADER, defines + "#define VERTEX\n#define VARYING out\n");
    if (attached && !kernel)
        attached = program->Attach(file, GL_FRAGMENT_SHADER, defines + "#define FRAGMENT\n#define VARYING in\n");
    if (!attached) return Failure{attached.Reason()};

    GLint linked = GL_FALSE;
    glLinkProgram(program->_name);
    glGetProgramiv(program->_name, GL_LINK_STATUS, &linked);
    if (!linked) return Failure{file.fileNames.front() + ": " + InfoLog(program->_name, glGetProgramInfoLog)};
    program->Reflect(file);
    return program;
}

Result<> GlProgram::Attach(const ShaderFile& file, GLenum stage, const std::string& defines) const
{
    // The version line must come first in the source, ahead of the defines.
    const std::string head = "#version 310 es\n" + defines + std::string(Precisions);
    const char* parts[] = {head.c_str(), file.code.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // GL only marks an attached shader for deletion, so its status and log can still be read
    // below.
    glDeleteShader(shader);  // it lives on with the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return {};
    return Failure{file.Locate(InfoLog(shader, glGetShaderInfoLog), static_cast<int>(std::ranges::count(head, '\n')))};
}

void GlProgram::Reflect(const ShaderFile& file)
{
    const Resources blocks{_name, GL_UNIFORM_BLOCK};
    std::vector<std::vector<GlobalBlock::Member>> members(blocks.Count());

    const Resources uniforms{_name, GL_UNIFORM};
    for (int i = 0; i < uniforms.Count(); ++i) {
        const std::string name = uniforms.Name(i);
        const Uniform uniform{PropertyId(name), uniforms.Get(i, GL_LOCATION),
                              static_cast<GLenum>(uniforms.Get(i, GL_TYPE)), uniforms.Get(i, GL_ARRAY_SIZE)};
        // The index is -1 for a uniform outside any block. Members of a block have an offset
        // instead of a location and are filled through GlobalBlock.
        if (const int block = uniforms.Get(i, GL_BLOCK_INDEX); block >= 0) {
            members[block].push_back({uniform.id, uniform.type, uniform.count, uniforms.Get(i, GL_OFFSET)});
        } else if (TexturePtr fallback = FallbackTexture(uniform.type, DeclaredFallback(file, name))) {
            // The unit is the sampler's coming index in the list, so the third sampler reads unit
            // 2, where Use binds its texture. This never changes, so it is set once here.
            glProgramUniform1i(_name, uniform.location, static_cast<GLint>(_samplers.size()));
            _samplers.push_back({uniform.id, std::move(fallback)});
        } else {
            _uniforms.push_back(uniform);
        }
    }

    for (int i = 0; i < blocks.Count(); ++i) {
        // Binding i goes to block i, matching the loop in Use. Blocks of equal layout in other
        // programs share one GlobalBlock.
        glUniformBlockBinding(_name, i, i);
        _blocks.push_back(GlobalBlock::For(members[i], blocks.Get(i, GL_BUFFER_DATA_SIZE)));
    }

    const Resources storages{_name, GL_SHADER_STORAGE_BLOCK};
    // Storage bindings are read rather than assigned, because OpenGL ES fixes them in the shader's
    // source.
    for (int i = 0; i < storages.Count(); ++i)
        _storages.push_back({PropertyId(storages.Name(i)), static_cast<GLuint>(storages.Get(i, GL_BUFFER_BINDING))});
}

void GlProgram::Use(const PropertyBlock* first, const PropertyBlock& second)
{
    const PropertyBlock* sources[] = {first, &second, &ShaderGlobals()};
    const auto find = [&](PropertyId id, bool texture = false) -> const PropertyBlock::Value& {
        static const PropertyBlock::Value s_unset;
        // The nearest source wins and a null one is skipped. For a texture, an entry that holds
        // none is passed over, so a later source can still supply it.
        for (const PropertyBlock* source : sources)
            if (const auto* value = source ? source->Find(id) : nullptr; value && (!texture || value->texture))
                return *value;
        return s_unset;
    };

    glUseProgram(_name);
    // A program keeps its uniforms between uses, so each is uploaded even when no source has it;
    // otherwise the last draw's value would linger.
    for (const Uniform& uniform : _uniforms)
        Upload(uniform, find(uniform.id));
    for (GLuint binding = 0; binding < _blocks.size(); ++binding)
        _blocks[binding]->Bind(binding);
    for (const Storage& storage : _storages) {
        const GpuBufferPtr& buffer = find(storage.id).buffer;
        // Binding 0 detaches whatever buffer an earlier program left there.
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, storage.binding, buffer ? Gl::Name(*buffer) : 0);
    }
    for (GLuint unit = 0; unit < _samplers.size(); ++unit) {
        const Texture* texture = find(_samplers[unit].id, true).texture.get();
        // Reading a texture while drawing into it is undefined in GL, so the fallback takes its
        // place for that draw.
        if (!texture || Gl::IsTarget(*texture)) texture = _samplers[unit].fallback.get();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(Gl::Kind(*texture), Gl::Name(*texture));
    }
}

void GlProgram::Upload(const Uniform& uniform, const PropertyBlock::Value& value)
{
    static constexpr Mat4 Zero(0);
    const Vec4 v = value.vector;
    const auto elements = static_cast<int>(value.array.size());
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1f(uniform.location, v.x);
    case GL_FLOAT_VEC2: return glUniform2f(uniform.location, v.x, v.y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform.location, v.x, v.y, v.z);
    case GL_FLOAT_VEC4:
        // For a uniform of 8 elements, an array of 12 uploads 8 and an array of 3 uploads 3,
        // leaving the rest as they were. Without an array the single vector fills the first
        // element.
        return glUniform4fv(uniform.location, std::clamp(elements, 1, uniform.count),
                            elements ? &value.array[0].x : &v.x);
    case GL_FLOAT_MAT4:
        // A matrix travels as four vectors, its columns. With fewer there is no whole matrix to
        // read, so zeros are sent.
        return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, elements >= 4 ? &value.array[0].x : &Zero[0].x);
    case GL_BOOL:
    case GL_INT: return glUniform1i(uniform.location, ToInt(v.x));
    case GL_UNSIGNED_INT: return glUniform1ui(uniform.location, ToInt<GLuint>(v.x));
    case GL_INT_VEC2: return glUniform2i(uniform.location, ToInt(v.x), ToInt(v.y));
    default: return;
    }
}

}  // namespace Quillmarsh::inline Engine
