/*
 * Finds shader files by name and builds GPU programs from their passes. The library reads the
 * packaged folder once, at the first lookup. Program turns a pass number and the keywords that are
 * on into a key, compiles when that key is new and keeps what came of it. Compile translates the
 * same keyword bits into macros for the source. Switching a keyword discards nothing: the next
 * call to Program looks under another key.
 */
#include "Engine/Render/Shader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/GlProgram.h"

#include <set>

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::string_view SkinnedKeyword = "SKINNED";

PerRun<std::set<std::string, std::less<>>> s_keywordsOn;

Result<std::string> ReadShaderText(const std::string& fileName)
{
    return Folders::ReadPackagedText(Path("shaders") / fileName);
}

/// The packaged shaders by name. They are all read at the first lookup, and compiled pass by pass as they are drawn.
struct Library {
    std::map<std::string, ShaderPtr, std::less<>> shaders;

    Library()
    {
        const Path folder = Folders::Packaged() / "shaders";
        // With an error code, a missing folder yields no entries instead of an exception, and so
        // an empty library.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.path().extension() != ".shader") continue;
            Result<ShaderFile> file = ShaderFile::Read(entry.path().lexically_relative(folder), ReadShaderText);
            if (!file) {
                Log::Error("[Shader] {}", file.Reason());
                continue;
            }
            auto shader = std::make_shared<Shader>(std::move(*file));
            // Of two files with the same shader name the one met later stays, and the order of a
            // folder's entries is unspecified.
            shaders[shader->Name()] = shader;
        }
    }
};

PerRun<Library> s_library;

}  // namespace

ShaderPtr Shader::Find(std::string_view name)
{
    const auto found = s_library->shaders.find(name);
    return found == s_library->shaders.end() ? nullptr : found->second;
}

std::vector<std::string> Shader::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, shader] : s_library->shaders)
        names.push_back(name);
    return names;
}

Result<ShaderPtr> Shader::FromText(std::string_view fileName, std::string_view text)
{
    Result<ShaderFile> file = ShaderFile::Read(std::string(fileName), [&](const std::string& wanted) {
        // The given text wins over a packaged file of the same name. The result stays out of the
        // library, so Find does not know it.
        return wanted == fileName ? std::string(text) : ReadShaderText(wanted);
    });
    if (!file) return Failure{file.Reason()};
    return std::make_shared<Shader>(std::move(*file));
}

void Shader::SetKeyword(std::string_view keyword, bool on)
{
    if (on)
        s_keywordsOn->emplace(keyword);
    else
        s_keywordsOn->erase(std::string(keyword));
}

bool Shader::KeywordOn(std::string_view keyword)
{
    return s_keywordsOn->contains(keyword);
}

Shader::Shader(ShaderFile file) : _file(std::move(file)) {}

Shader::~Shader() = default;

int Shader::FindPass(std::string_view name) const
{
    const auto found = std::ranges::find(_file.passes, name, &ShaderFile::Pass::name);
    return found == _file.passes.end() ? -1 : static_cast<int>(found - _file.passes.begin());
}

void Shader::Dispatch(std::string_view kernel, glm::ivec3 groups, const PropertyBlock& values)
{
    // An unknown kernel gives -1, for which Program returns null, and the call does nothing.
    GlProgram* program = Program(FindPass(kernel), false);
    if (!program) return;
    Gl::BindTarget({});  // so that the kernel may read what was last drawn into
    program->Use(&values, _file.defaults);
    glDispatchCompute(groups.x, groups.y, groups.z);
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT | GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT |
                    GL_BUFFER_UPDATE_BARRIER_BIT);
}

Result<> Shader::CompileAll()
{
    // Three keywords make 1 << 3 = 8 sets for each pass. The programs are dropped at once and not
    // kept for drawing, so Program compiles its own later.
    for (int pass = 0; pass < std::ssize(_file.passes); ++pass)
        for (unsigned keywordBits = 0; keywordBits < 1u << _file.keywords.size(); ++keywordBits)
            if (const auto program = Compile(pass, keywordBits); !program) return Failure{program.Reason()};
    return {};
}

GlProgram* Shader::Program(int pass, bool skinned)
{
    if (pass < 0 || pass >= std::ssize(_file.passes)) return nullptr;
    // Bit i stands for the file's keyword i. SKINNED follows the argument, the others the shared
    // set: with the keywords FOG and SKINNED, FOG off and skinned true, the bits are 2.
    unsigned keywordBits = 0;
    for (std::size_t i = 0; i < _file.keywords.size(); ++i)
        if (_file.keywords[i] == SkinnedKeyword ? skinned : KeywordOn(_file.keywords[i])) keywordBits |= 1u << i;

    // Puts in a null first. A failed compile leaves it there, so later calls with this key get
    // null without compiling or logging again.
    const auto [entry, isNew] = _programs.try_emplace({pass, keywordBits});
    if (isNew) {
        if (auto program = Compile(pass, keywordBits))
            entry->second = std::move(*program);
        else
            Log::Error("[Shader] {}", program.Reason());
    }
    return entry->second.get();
}

Result<std::unique_ptr<GlProgram>> Shader::Compile(int pass, unsigned keywordBits) const
{
    std::string defines = fmt::format("#define PASS_{}\n", _file.passes[pass].name);
    for (std::size_t i = 0; i < _file.keywords.size(); ++i)
        if (keywordBits >> i & 1) defines += fmt::format("#define {}\n", _file.keywords[i]);
    return GlProgram::Link(_file, _file.passes[pass].kernel, defines);
}

}  // namespace Quillmarsh::inline Engine
