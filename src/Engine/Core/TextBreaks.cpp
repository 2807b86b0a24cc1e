#include "Engine/Core/TextBreaks.h"

#include "Engine/Core/Log.h"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

namespace Quillmarsh::inline Engine {
namespace {

using BreakIterator = std::unique_ptr<UBreakIterator, decltype([](UBreakIterator* breaks) { ubrk_close(breaks); })>;

/// Opening one loads its rules, so each thread keeps one of each kind; null where ICU has no rules for it.
UBreakIterator* IteratorOf(UBreakIteratorType type)
{
    thread_local std::optional<BreakIterator> s_characters, s_lines;
    std::optional<BreakIterator>& kept = type == UBRK_CHARACTER ? s_characters : s_lines;
    if (!kept) {
        UErrorCode status = U_ZERO_ERROR;
        kept.emplace(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            kept->reset();
            Log::Warning("[Text] ICU has no rules for breaking {} ({}), so {}",
                         type == UBRK_CHARACTER ? "characters" : "lines", u_errorName(status),
                         type == UBRK_CHARACTER ? "each code point stands alone" : "lines break at spaces alone");
        }
    }
    return kept->get();
}

/// Calls `found` with each place between characters where ICU allows a break of its kind, 0 and the length among
/// them. False, having called it for none, where ICU cannot say.
template <class Found>
bool ForEachBreak(UBreakIteratorType type, std::u32string_view characters, Found found)
{
    UBreakIterator* breaks = IteratorOf(type);
    if (!breaks) return false;

    // ICU counts in UTF-16, so each of its places is mapped back to a character.
    std::u16string units;
    std::vector<std::size_t> characterAt;
    units.reserve(characters.size());
    characterAt.reserve(characters.size() + 1);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i] <= 0x10ffff ? characters[i] : U'\ufffd';
        characterAt.resize(units.size() + U16_LENGTH(character), i);
        if (U16_LENGTH(character) == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(character)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
    }
    characterAt.push_back(characters.size());

    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaks, reinterpret_cast<const UChar*>(units.data()), static_cast<std::int32_t>(units.size()),
                 &status);
    if (U_FAILURE(status)) return false;
    for (std::int32_t place = ubrk_first(breaks); place != UBRK_DONE; place = ubrk_next(breaks))
        found(characterAt[place]);
    static constexpr UChar Nothing[1]{};
    ubrk_setText(breaks, Nothing, 0, &status);  // it must not go on pointing into this text
    return true;
}

}  // namespace

std::vector<int> CharacterBoundaries(std::u32string_view characters)
{
    std::vector<int> places;
    places.reserve(characters.size() + 1);
    const auto add = [&](std::size_t place) { places.push_back(static_cast<int>(place)); };
    if (!ForEachBreak(UBRK_CHARACTER, characters, add)) {
        places.resize(characters.size() + 1);
        std::iota(places.begin(), places.end(), 0);
    }
    return places;
}

std::size_t WholeCharactersWithin(std::u32string_view characters, std::size_t count)
{
    if (count >= characters.size()) return characters.size();
    const std::vector<int> places = CharacterBoundaries(characters);
    return static_cast<std::size_t>(*std::prev(std::ranges::upper_bound(places, static_cast<int>(count))));
}

std::vector<bool> LineBreaks(std::u32string_view characters)
{
    std::vector<bool> result(characters.size());
    const auto add = [&](std::size_t place) {
        if (place > 0 && place < characters.size()) result[place] = true;
    };
    if (!ForEachBreak(UBRK_LINE, characters, add))
        for (std::size_t i = 1; i < characters.size(); ++i)
            result[i] = characters[i - 1] == U' ' && characters[i] != U' ';
    return result;
}

}  // namespace Quillmarsh::inline Engine
