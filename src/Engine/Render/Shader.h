#pragma once

#include "Engine/Core/Result.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Render/ShaderFile.h"

#include <map>

namespace Quillmarsh::inline Engine {

class GlProgram;

/// A shader file (see assets/shaders/README.md) and the GPU programs made from it, each when first needed.
class Shader {
public:
    /// By the name in its header; null when there is none.
    static ShaderPtr Find(std::string_view name);
    /// The names of all packaged shaders.
    static std::vector<std::string> Names();
    /// From text that is no packaged file; it may include those.
    static Result<ShaderPtr> FromText(std::string_view fileName, std::string_view text);

    /// A keyword is a macro that is defined, while it is on, in every shader whose header lists it.
    static void SetKeyword(std::string_view keyword, bool on);
    static bool KeywordOn(std::string_view keyword);

    explicit Shader(ShaderFile file);
    ~Shader();

    const std::string& Name() const { return _file.name; }
    const ShaderFile& File() const { return _file; }
    /// The number of a pass or kernel, or -1.
    int FindPass(std::string_view name) const;

    /// Runs a compute kernel. Whatever is issued afterwards sees what it wrote.
    void Dispatch(std::string_view kernel, glm::ivec3 groups, const PropertyBlock& values);

    /// Compiles every pass with every set of keywords; a failure gives the file, the line and the message.
    Result<> CompileAll();

    /// For the renderer: a pass under the present keywords; null, and logged once, when it does not compile.
    GlProgram* Program(int pass, bool skinned);

private:
    Result<std::unique_ptr<GlProgram>> Compile(int pass, unsigned keywordBits) const;

    ShaderFile _file;
    std::map<std::pair<int, unsigned>, std::unique_ptr<GlProgram>> _programs;
};

}  // namespace Quillmarsh::inline Engine
