/*
 * Does its text work on code points: a UTF-8 string is decoded to UTF-32, changed or measured
 * there, and encoded again where text is returned. Length counts code points, while Prefix also
 * keeps whole the characters a reader sees. The tests on single characters go by Unicode general
 * category, and rely on utf8proc numbering related categories in a row.
 */
#include "Engine/Core/Utf8.h"

#include "Engine/Core/TextBreaks.h"

#include <utf8proc.h>

#include <algorithm>

namespace Quillmarsh::inline Engine::Utf8 {
namespace {

// The map gives one code point for one, so their count stays the same though the number of bytes
// may not.
std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    return Encode(characters);
}

utf8proc_category_t Category(char32_t character)
{
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

}  // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto bytes =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        if (bytes > 0) characters += static_cast<char32_t>(character);
        // An error comes back as a negative number, so one byte is skipped and decoding resumes at
        // the next. At least one byte goes each time, which ends the loop.
        text.remove_prefix(std::max<utf8proc_ssize_t>(bytes, 1));
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

std::size_t Length(std::string_view text)
{
    return Decode(text).size();
}

std::string Prefix(std::string_view text, std::size_t count)
{
    const std::u32string characters = Decode(text);
    // An "e" followed by a combining accent, cut at 1, gives an empty string, as the two are one
    // character.
    return Encode(characters.substr(0, WholeCharactersWithin(characters, count)));
}

std::string Upper(std::string_view text)
{
    return Mapped(text, utf8proc_toupper);
}

std::string Lower(std::string_view text)
{
    return Mapped(text, utf8proc_tolower);
}

std::string Trim(std::string_view text)
{
    const std::u32string characters = Decode(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsSpace(kept.front()))
        kept.remove_prefix(1);
    while (!kept.empty() && IsSpace(kept.back()))
        kept.remove_suffix(1);
    return Encode(kept);
}

char32_t Upper(char32_t character)
{
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

bool IsLetterOrDigit(char32_t character)
{
    const utf8proc_category_t category = Category(character);
    // Letters run from LU to LO. Of the numbers only ND counts, so a superscript two is neither
    // letter nor digit.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsLetter(char32_t character)
{
    const utf8proc_category_t category = Category(character);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsMark(char32_t character)
{
    const utf8proc_category_t category = Category(character);
    return category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
}

bool IsSpace(char32_t character)
{
    const utf8proc_category_t category = Category(character);
    // Tab to carriage return and U+0085 are control characters by category, so they are tested by
    // value.
    return (character >= U'\t' && character <= U'\r') || character == U'\u0085' ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

}  // namespace Quillmarsh::inline Engine::Utf8
