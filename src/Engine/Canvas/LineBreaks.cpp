/*
 * Finds line breaks by handing the text to ICU as UTF-16 and carrying the boundaries it reports
 * back to character indices. One iterator is kept between calls and is given each text in turn.
 * Where ICU has no rules or refuses the text, breaks after runs of spaces stand in.
 */
#include "Engine/Canvas/LineBreaks.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>

namespace Quillmarsh::inline Engine {
namespace {

using BreakIterator = std::unique_ptr<UBreakIterator, decltype([](UBreakIterator* breaks) { ubrk_close(breaks); })>;

/// Opening one loads its rules, so one is kept for the run.
UBreakIterator* LineBreakIterator()
{
    static PerRun<BreakIterator> s_breaks;
    if (!*s_breaks) {
        UErrorCode status = U_ZERO_ERROR;
        s_breaks->reset(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            // An empty holder is what sends LineBreaks to AtSpaces.
            s_breaks->reset();
            Log::Warning("[Text] ICU has no rules for breaking lines ({}), so lines break at spaces alone",
                         u_errorName(status));
        }
    }
    return s_breaks->get();
}

// Only the first character after a run of spaces is marked: "ab  cd" breaks at 4 alone, and index
// 0 is never marked.
std::vector<bool> AtSpaces(std::u32string_view characters)
{
    std::vector<bool> breaks(characters.size());
    for (std::size_t i = 1; i < characters.size(); ++i)
        breaks[i] = characters[i - 1] == U' ' && characters[i] != U' ';
    return breaks;
}

}  // namespace

std::vector<bool> LineBreaks(std::u32string_view characters)
{
    UBreakIterator* breaks = LineBreakIterator();
    if (!breaks) return AtSpaces(characters);

    // ICU counts in UTF-16, so each of its places is mapped back to a character.
    std::u16string units;
    // One entry for each UTF-16 unit: "a", an emoji outside the BMP and "b" give 0, 1, 1, 2, and
    // then 3 for the end.
    std::vector<std::size_t> characterAt;
    units.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A value beyond Unicode has no surrogate pair; the replacement keeps one character in its
        // place, so the indices still match.
        const char32_t character = characters[i] <= 0x10ffff ? characters[i] : U'\ufffd';
        // Must come before the units are pushed, as it adds this character's length to the count
        // so far.
        characterAt.resize(units.size() + U16_LENGTH(character), i);
        if (U16_LENGTH(character) == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(character)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
    }
    // ICU also reports the end of the text as a boundary, which needs an entry to look up; the
    // test in the loop then drops it, along with 0.
    characterAt.push_back(characters.size());

    std::vector<bool> result(characters.size());
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaks, reinterpret_cast<const UChar*>(units.data()), static_cast<std::int32_t>(units.size()),
                 &status);
    if (U_FAILURE(status)) return AtSpaces(characters);
    for (std::int32_t place = ubrk_first(breaks); place != UBRK_DONE; place = ubrk_next(breaks))
        if (const std::size_t character = characterAt[place]; character > 0 && character < characters.size())
            result[character] = true;
    // Static because the iterator keeps the pointer after this function returns.
    static constexpr UChar Nothing[1]{};
    ubrk_setText(breaks, Nothing, 0, &status);  // it must not go on pointing into this text
    return result;
}

}  // namespace Quillmarsh::inline Engine
