#include "Engine/Render/ShaderFile.h"

#include <fmt/core.h>

#include <charconv>

namespace Quillmarsh::inline Engine {
namespace {

using Words = std::vector<std::string_view>;

// Each character in separators splits, and empty pieces are dropped: "a,,b" gives a and b. The
// words are views, so the text must outlive them.
Words Split(std::string_view text, std::string_view separators)
{
    Words words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

template <class Number>
bool ReadNumber(std::string_view word, Number& number)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size();
}

/// Reads a word as its place in a list of names.
template <class Choice>
bool ReadChoice(std::string_view word, std::string_view names, Choice& choice)
{
    // The position in the list becomes the value, so the names must stand in the order of the
    // values they mean: in "Off Front Back", Back is 2. An unknown word leaves choice as it was.
    const Words list = Split(names, " ");
    const auto found = std::ranges::find(list, word);
    if (found != list.end()) choice = static_cast<Choice>(found - list.begin());
    return found != list.end();
}

bool ReadSetting(std::string_view word, std::string_view names, ShaderFile::Setting& setting)
{
    if (!word.starts_with('[') || !word.ends_with(']')) return ReadChoice(word, names, setting.value);
    setting.property = PropertyId(word.substr(1, word.size() - 2));
    return true;
}

bool ReadBlend(const Words& factors, ShaderFile::Pass& pass)
{
    constexpr std::string_view Names = "Zero One DstColor SrcColor OneMinusDstColor SrcAlpha OneMinusSrcColor "
                                       "DstAlpha OneMinusDstAlpha SrcAlphaSaturate OneMinusSrcAlpha";
    bool read = factors.size() == 2 || factors.size() == 4;
    // Two factors are repeated by the remainder, so entries 2 and 3 take factors 0 and 1 again,
    // while four are taken one by one.
    for (std::size_t i = 0; read && i < pass.blend.size(); ++i)
        read = ReadSetting(factors[i % factors.size()], Names, pass.blend[i]);
    return read;
}

bool ReadState(std::string_view state, ShaderFile::Pass& pass)
{
    const Words parts = Split(state, "=");
    if (parts.size() != 2) return false;
    const std::string_view key = parts[0];
    const std::string_view value = parts[1];
    const Words values = Split(value, ",");

    if (key == "blend") return ReadBlend(values, pass);
    if (key == "blendop") return ReadChoice(value, "Add Subtract Min Max", pass.blendOp);
    if (key == "cull") return ReadSetting(value, "Off Front Back", pass.cull);
    if (key == "zwrite") return ReadSetting(value, "Off On", pass.depthWrite);
    if (key == "ztest") return ReadChoice(value, "Less LEqual Equal Greater Always", pass.depthTest);
    if (key == "offset")
        return values.size() == 2 && ReadNumber(values[0], pass.depthOffset.x) &&
               ReadNumber(values[1], pass.depthOffset.y);
    if (key != "colormask") return false;
    for (std::size_t channel = 0; channel < pass.colorMask.size(); ++channel)
        pass.colorMask[channel] = value.find("RGBA"[channel]) != std::string_view::npos;
    return true;
}

/// Reads a file line by line, and the files that it includes in their place.
class Reading {
public:
    Reading(ShaderFile& file, const ShaderFile::Reader& read) : _file(file), _read(read) {}

    Result<> Include(const std::string& fileName)
    {
        // Each name is taken once, and it is noted before its lines are read, so files that
        // include one another do not recurse without end.
        if (std::ranges::find(_file.fileNames, fileName) != _file.fileNames.end()) return {};
        const Result<std::string> text = _read(fileName);
        if (!text) return Failure{text.Reason()};

        const auto fileNumber = static_cast<int>(_file.fileNames.size());
        _file.fileNames.push_back(fileName);
        std::string_view rest = *text;
        for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            // A failure inside an include passes here once per level, so the message names the
            // whole chain, such as "a.shader:3: b.glsl:7:" and then the reason.
            if (const Result<> taken = Take(line, {fileNumber, lineNumber}); !taken)
                return Failure{fmt::format("{}:{}: {}", fileName, lineNumber, taken.Reason())};
        }
        return {};
    }

private:
    Result<> Take(std::string_view line, std::pair<int, int> origin)
    {
        // Quotes count as separators, which leaves #include and the bare file name as two words. A
        // directive must begin in the first column; with blanks before it, the line goes on as
        // code.
        const Words words = line.starts_with('#') ? Split(line.substr(0, line.find("//")), " \t\r\"") : Words();
        if (words.size() == 2 && words[0] == "#include") return Include(std::string(words[1]));

        std::string code(line);
        if (words.size() > 2 && words[0] == "#pragma") {
            code.clear();
            if (!ReadPragma(words[1], {words.begin() + 2, words.end()}, code))
                return Failure{fmt::format("cannot read '{}'", line)};
        }
        _file.code += code + '\n';
        _file.origins.push_back(origin);
        return {};
    }

    bool ReadPragma(std::string_view kind, const Words& words, std::string& code)
    {
        if (kind == "queue") return ReadNumber(words[0], _file.queue);
        if (kind == "property") return words.size() >= 2 && ReadProperty(words, code);
        if (kind == "pass" || kind == "kernel") {
            ShaderFile::Pass& pass = _file.passes.emplace_back(std::string(words[0]), kind == "kernel");
            return std::all_of(words.begin() + 1, words.end(), [&](auto state) { return ReadState(state, pass); });
        }
        if (kind == "shader") _file.name = words[0];
        if (kind == "keywords") _file.keywords.insert(_file.keywords.end(), words.begin(), words.end());
        return kind == "shader" || kind == "keywords";
    }

    bool ReadProperty(const Words& words, std::string& code)
    {
        ShaderFile::Property& property = _file.properties.emplace_back(std::string(words[1]), std::string(words[0]));
        // For example, "color _Tint 1 0 0" becomes "uniform vec4 _Tint;" with the default (1, 0,
        // 0, 1).
        code = fmt::format("uniform {} {};", property.type == "color" ? "vec4" : property.type, property.name);
        if (property.type.starts_with("sampler"))
            return words.size() == 2 || ReadChoice(words[2], "white black grey normal", property.fallback);

        Vec4 value(0, 0, 0, property.type == "color" ? 1 : 0);
        // Numbers that are left out keep the value above, and a fifth one is an error.
        for (int i = 0; i + 2 < std::ssize(words); ++i)
            if (i >= 4 || !ReadNumber(words[i + 2], value[i])) return false;
        if (property.type == "color") value = {Color::FromRgb(value).Linear(), value.w};
        _file.defaults.Set(PropertyId(property.name), value);
        return true;
    }

    ShaderFile& _file;
    const ShaderFile::Reader& _read;
};

}  // namespace

Result<ShaderFile> ShaderFile::Read(const std::string& fileName, const Reader& read)
{
    ShaderFile file;
    if (const Result<> included = Reading(file, read).Include(fileName); !included) return Failure{included.Reason()};
    if (file.name.empty() || file.passes.empty()) return Failure{fileName + ": the header needs a name and a pass"};
    return file;
}

std::string ShaderFile::Locate(std::string_view compilerLog, int linesBeforeCode) const
{
    std::string located;
    for (std::string_view message : Split(compilerLog, "\n")) {
        // Drivers write the place as "0:12(3):", "ERROR: 0:12:" or "0(12) :".
        const std::size_t place = std::min(message.find("0:"), message.find("0("));
        int line = 0;
        if (place != std::string_view::npos)
            std::from_chars(message.data() + place + 2, message.data() + message.size(), line);
        const int index = line - linesBeforeCode - 1;
        if (!located.empty()) located += '\n';
        if (index >= 0 && index < std::ssize(origins)) {
            located += fmt::format("{}:{}", fileNames[origins[index].first], origins[index].second);
            message.remove_prefix(std::min(message.find(':', place + 2), message.size()));
        } else {
            located += fileNames.front() + ": ";
        }
        located += message;
    }
    return located;
}

}  // namespace Quillmarsh::inline Engine
