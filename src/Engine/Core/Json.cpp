#include "Engine/Core/Json.h"

#include <charconv>

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::size_t MaxDepth = 64;
/// Ordered objects are searched key by key, so an endless one would take quadratic time to read.
constexpr int MaxKeys = 512;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Without building anything: a tree costs some hundred bytes a value, so a long list of tiny values in a big text
/// would take many times the text's size.
bool HasSaneShape(std::string_view text, std::size_t mostValues)
{
    std::vector<int> keysByDepth;
    std::size_t values = 0;  // elements of arrays and members of objects
    bool justOpened = false;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
            continue;
        }
        if (IsSpace(c)) continue;
        // Every element but a container's first follows a comma.
        const bool startsValue = (justOpened && c != ']' && c != '}') || (c == ',' && !keysByDepth.empty());
        if (startsValue && ++values > mostValues) return false;
        justOpened = false;
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            keysByDepth.push_back(0);
            if (keysByDepth.size() > MaxDepth) return false;
            justOpened = true;
        } else if (!keysByDepth.empty()) {
            if (c == ':' && ++keysByDepth.back() > MaxKeys) return false;
            if (c == ']' || c == '}') keysByDepth.pop_back();
        }
    }
    return true;
}

}  // namespace

Result<Json> ParseJson(std::string_view text, std::size_t mostValues)
{
    if (!HasSaneShape(text, mostValues)) return Failure{"nested too deeply, or too many keys or values"};
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        return Failure{std::string(message.substr(message.find(' ') + 1, 200))};
    }
}

std::string JsonText(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Detail::FloatToJson(float value)
{
    double shortest = 0;
    char digits[32];
    if (std::isfinite(value)) std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
    return shortest;
}

bool Detail::ReadFloats(const Json& json, std::size_t fewest, std::initializer_list<float*> values)
{
    if (!json.is_array() || json.size() < fewest || json.size() > values.size()) return false;
    std::array<float, 4> read{};
    for (std::size_t i = 0; i < json.size(); ++i)
        if (!ReadNumber(json[i], read[i])) return false;
    for (std::size_t i = 0; i < json.size(); ++i)
        *values.begin()[i] = read[i];
    return true;
}

}  // namespace Quillmarsh::inline Engine
