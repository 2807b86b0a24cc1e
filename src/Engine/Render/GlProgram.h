#pragma once

#include "Engine/Render/GlobalBlock.h"

namespace Quillmarsh::inline Engine {

/// One pass of a shader, linked, with what it needs to be fed.
class GlProgram {
public:
    /// `defines` are lines of "#define".
    static Result<std::unique_ptr<GlProgram>> Link(const ShaderFile& file, bool kernel, const std::string& defines);

    GlProgram() : _name(glCreateProgram()) {}
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    /// Makes it current, with each value from `first`, else `second`, else the globals.
    void Use(const PropertyBlock* first, const PropertyBlock& second);

private:
    struct Uniform {
        PropertyId id;
        GLint location;
        GLenum type;
        int count;
    };

    struct Sampler {
        PropertyId id;
        TexturePtr fallback;
    };

    struct Storage {
        PropertyId id;
        GLuint binding;
    };

    Result<> Attach(const ShaderFile& file, GLenum stage, const std::string& defines) const;
    void Reflect(const ShaderFile& file);
    static void Upload(const Uniform& uniform, const PropertyBlock::Value& value);

    GLuint _name;
    std::vector<Uniform> _uniforms;
    std::vector<Sampler> _samplers;                     ///< By texture unit.
    std::vector<std::shared_ptr<GlobalBlock>> _blocks;  ///< By binding.
    std::vector<Storage> _storages;
};

}  // namespace Quillmarsh::inline Engine
