#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

/// Lists a record's fields, once, in declaration order. Its JSON (Json.h) and anything else that treats all fields
/// alike are derived from this list.
///
///     struct NameRow {
///         std::string code;
///         std::string name;
///         QUILLMARSH_FIELDS(code, name)
///     };
#define QUILLMARSH_FIELDS(...)                                                                                         \
    static constexpr std::string_view FieldList = #__VA_ARGS__;                                                        \
    void WithFields(auto&& use)                                                                                        \
    {                                                                                                                  \
        use(__VA_ARGS__);                                                                                              \
    }                                                                                                                  \
    void WithFields(auto&& use) const                                                                                  \
    {                                                                                                                  \
        use(__VA_ARGS__);                                                                                              \
    }

namespace Quillmarsh::inline Engine {

template <class T>
concept Record = requires { std::remove_cvref_t<T>::FieldList; };

template <Record T>
inline constexpr auto FieldNames = [] {
    std::string_view rest = std::remove_cvref_t<T>::FieldList;
    std::array<std::string_view, std::ranges::count(std::remove_cvref_t<T>::FieldList, ',') + 1> names;
    for (std::string_view& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find(','));
        rest.remove_prefix(name.size());
    }
    return names;
}();

/// Calls visit(name, field) for each field.
template <Record T>
void ForEachField(T& record, auto&& visit)
{
    auto name = FieldNames<T>.begin();
    record.WithFields([&](auto&... fields) { (visit(*name++, fields), ...); });
}

/// Calls visit(name, a's field, b's field, into's field) for each field.
template <Record T>
void ForEachField(const T& a, const T& b, T& into, auto&& visit)
{
    auto name = FieldNames<T>.begin();
    a.WithFields([&](const auto&... ofA) {
        b.WithFields([&](const auto&... ofB) {
            into.WithFields([&](auto&... ofInto) { (visit(*name++, ofA, ofB, ofInto), ...); });
        });
    });
}

}  // namespace Quillmarsh::inline Engine
