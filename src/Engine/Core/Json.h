#pragma once

// Records (Record.h) to and from JSON. Slow to compile: include it from source files only.
//
// A field may be a bool, a number, a string, a vector, a colour (both as arrays of numbers), a quaternion (an
// object of x, y, z, w), another record, a std::vector or a std::optional of these, or an enumeration. An
// enumeration is written by name, from a function `EnumNames(Kind)` declared beside it.

#include "Engine/Core/Color.h"
#include "Engine/Core/Record.h"
#include "Engine/Core/Result.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Quillmarsh::inline Engine {

using Json = nlohmann::ordered_json;

/// Never throws, and refuses text that is nested more deeply or has more keys in one object than any record does,
/// or that holds more than `mostValues` array elements and object members in all.
Result<Json> ParseJson(std::string_view text, std::size_t mostValues = std::numeric_limits<std::size_t>::max());
/// On one line. Bytes that are not UTF-8 become replacement characters.
std::string JsonText(const Json& json);

/// What reading passed over. Each holds the first such key, or is empty.
struct JsonOddities {
    std::string mistyped;  ///< Its value has the wrong type or is out of range; the field was left as it was.
    std::string unknown;   ///< The record has no such field.
};

namespace Detail {

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept FloatVector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

struct QuatRecord {
    float x = 0, y = 0, z = 0, w = 0;
    QUILLMARSH_FIELDS(x, y, z, w)
};

/// With the shortest digits that read back as the same float; 0 for what JSON cannot hold.
Json FloatToJson(float value);
/// Fills `values` from an array of at least `fewest` numbers.
bool ReadFloats(const Json& json, std::size_t fewest, std::initializer_list<float*> values);

template <class T>
bool ReadNumber(const Json& json, T& value)
{
    if (!json.is_number()) return false;
    const auto number = json.get<double>();
    if constexpr (std::floating_point<T>) {
        if (std::abs(number) > std::numeric_limits<T>::max()) return false;
        value = static_cast<T>(number);
    } else if (json.is_number_unsigned()) {
        if (!std::in_range<T>(json.get<std::uint64_t>())) return false;
        value = json.get<T>();
    } else {
        if (number < static_cast<double>(std::numeric_limits<T>::min())) return false;
        if (number >= static_cast<double>(std::numeric_limits<T>::max()) + 1) return false;
        value = json.is_number_float() ? ToInt<T>(number) : json.get<T>();
    }
    return true;
}

}  // namespace Detail

template <class T>
Json ToJson(const T& value)
{
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (Detail::List<T>) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else if constexpr (Detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Detail::FloatVector<T>) {
        Json array = Json::array();
        for (int i = 0; i < T::length(); ++i)
            array.push_back(ToJson(value[i]));
        return array;
    } else if constexpr (std::same_as<T, Color>) {
        return ToJson(Vec4(value.Rgb(), value.a));
    } else if constexpr (std::same_as<T, Quat>) {
        return ToJson(Detail::QuatRecord{value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_enum_v<T>) {
        return EnumNames(value)[static_cast<std::size_t>(value)];
    } else if constexpr (std::same_as<T, float>) {
        return Detail::FloatToJson(value);
    } else {
        return value;
    }
}

/// Reads what fits into `value`; false when the JSON as a whole is of the wrong type. A missing key sets nothing,
/// and an element of the wrong type keeps its place in a list, with its default value.
template <class T>
bool FromJson(const Json& json, T& value, JsonOddities& oddities)
{
    if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        ForEachField(value, [&](std::string_view name, auto& field) {
            const auto found = json.find(name);
            if (found != json.end() && !FromJson(*found, field, oddities) && oddities.mistyped.empty())
                oddities.mistyped = name;
        });
        for (auto item = json.begin(); item != json.end() && oddities.unknown.empty(); ++item)
            if (std::ranges::find(FieldNames<T>, item.key()) == FieldNames<T>.end()) oddities.unknown = item.key();
        return true;
    } else if constexpr (Detail::List<T>) {
        if (!json.is_array()) return false;
        bool all = true;
        value.clear();
        for (const Json& element : json)
            all &= FromJson(element, value.emplace_back(), oddities);
        return all;
    } else if constexpr (Detail::Optional<T>) {
        typename T::value_type inner{};
        if (json.is_null()) return true;
        if (!FromJson(json, inner, oddities)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (std::same_as<T, Vec2>) {
        return Detail::ReadFloats(json, 2, {&value.x, &value.y});
    } else if constexpr (std::same_as<T, Vec3>) {
        return Detail::ReadFloats(json, 3, {&value.x, &value.y, &value.z});
    } else if constexpr (std::same_as<T, Vec4>) {
        return Detail::ReadFloats(json, 4, {&value.x, &value.y, &value.z, &value.w});
    } else if constexpr (std::same_as<T, Color>) {
        return Detail::ReadFloats(json, 3, {&value.r, &value.g, &value.b, &value.a});
    } else if constexpr (std::same_as<T, Quat>) {
        Detail::QuatRecord parts{value.x, value.y, value.z, value.w};
        const bool read = FromJson(json, parts, oddities);
        value = Quat(parts.w, parts.x, parts.y, parts.z);
        return read;
    } else if constexpr (std::is_enum_v<T>) {
        const auto names = EnumNames(value);
        const auto name = std::ranges::find(names, json.is_string() ? json.get<std::string>() : "");
        if (name != names.end()) value = static_cast<T>(name - names.begin());
        return name != names.end();
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        const bool fits = std::same_as<T, bool> ? json.is_boolean() : json.is_string();
        if (fits) value = json.get<T>();
        return fits;
    } else {
        return Detail::ReadNumber(json, value);
    }
}

template <Record T>
std::string WriteRecord(const T& record)
{
    return JsonText(ToJson(record));
}

/// For stored and received text: fails only when it is no JSON object, and reads whatever else it can.
template <Record T>
Result<T> ReadRecord(std::string_view text, JsonOddities* oddities = nullptr)
{
    const Result<Json> json = ParseJson(text);
    if (!json) return Failure{json.Reason()};
    T record{};
    JsonOddities ignored;
    if (!FromJson(*json, record, oddities ? *oddities : ignored)) return Failure{"not a JSON object"};
    return record;
}

/// For authored text, where an unknown key or a value of the wrong type is a mistake to be told of.
template <Record T>
Result<T> ReadRecordStrictly(std::string_view text)
{
    JsonOddities oddities;
    Result<T> record = ReadRecord<T>(text, &oddities);
    if (!oddities.mistyped.empty()) return Failure{"\"" + oddities.mistyped + "\" has a value of the wrong kind"};
    if (!oddities.unknown.empty()) return Failure{"\"" + oddities.unknown + "\" is not a known key"};
    return record;
}

}  // namespace Quillmarsh::inline Engine
