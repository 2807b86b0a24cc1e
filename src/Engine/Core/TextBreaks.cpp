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

/// A text as ICU reads it, in UTF-16, set into the thread's iterator of a kind for as long as this lives.
class BreakText {
public:
    BreakText(UBreakIteratorType type, std::u32string_view characters) : _breaks(IteratorOf(type))
    {
        if (!_breaks) return;
        // ICU counts in UTF-16, so each of its places is mapped back to a character.
        _units.reserve(characters.size());
        _characterAt.reserve(characters.size() + 1);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t character = characters[i] <= 0x10ffff ? characters[i] : U'\ufffd';
            _characterAt.resize(_units.size() + U16_LENGTH(character), i);
            if (U16_LENGTH(character) == 1) {
                _units.push_back(static_cast<char16_t>(character));
            } else {
                _units.push_back(static_cast<char16_t>(U16_LEAD(character)));
                _units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
            }
        }
        _characterAt.push_back(characters.size());
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(_breaks, reinterpret_cast<const UChar*>(_units.data()), static_cast<std::int32_t>(_units.size()),
                     &status);
        if (U_FAILURE(status)) _breaks = nullptr;
    }

    ~BreakText()
    {
        static constexpr UChar Nothing[1]{};
        UErrorCode status = U_ZERO_ERROR;
        if (_breaks) ubrk_setText(_breaks, Nothing, 0, &status);  // it must not go on pointing into this text
    }

    BreakText(const BreakText&) = delete;
    BreakText& operator=(const BreakText&) = delete;

    /// False where ICU cannot say.
    explicit operator bool() const { return _breaks != nullptr; }

    /// Calls `found` with each place between characters where a break is allowed, 0 and the length among them.
    template <class Found>
    void ForEach(Found found) const
    {
        for (std::int32_t place = ubrk_first(_breaks); place != UBRK_DONE; place = ubrk_next(_breaks))
            found(_characterAt[place]);
    }

    /// The last place before the end where a break is allowed.
    std::size_t LastBeforeTheEnd() const
    {
        const std::int32_t place = ubrk_preceding(_breaks, static_cast<std::int32_t>(_units.size()));
        return place == UBRK_DONE ? 0 : _characterAt[place];
    }

private:
    UBreakIterator* _breaks;
    std::u16string _units;
    std::vector<std::size_t> _characterAt;
};

}  // namespace

std::vector<int> CharacterBoundaries(std::u32string_view characters)
{
    std::vector<int> places;
    places.reserve(characters.size() + 1);
    if (const BreakText text(UBRK_CHARACTER, characters); text) {
        text.ForEach([&](std::size_t place) { places.push_back(static_cast<int>(place)); });
    } else {
        places.resize(characters.size() + 1);
        std::iota(places.begin(), places.end(), 0);
    }
    return places;
}

std::size_t WholeCharactersWithin(std::u32string_view characters, std::size_t count)
{
    if (count >= characters.size()) return characters.size();
    if (count == 0) return 0;
    // Of ASCII, only a carriage return and a line feed make one character, so a cut between any other two needs no
    // rules; that is the cut of almost every overlong text.
    const char32_t before = characters[count - 1], after = characters[count];
    if (before < 0x80 && after < 0x80 && !(before == U'\r' && after == U'\n')) return count;
    // Whether a character ends before the one at `count` depends on that one and those before it alone.
    const BreakText text(UBRK_CHARACTER, characters.substr(0, count + 1));
    return text ? text.LastBeforeTheEnd() : count;
}

std::vector<bool> LineBreaks(std::u32string_view characters)
{
    std::vector<bool> result(characters.size());
    if (const BreakText text(UBRK_LINE, characters); text) {
        text.ForEach([&](std::size_t place) {
            if (place > 0 && place < characters.size()) result[place] = true;
        });
    } else {
        for (std::size_t i = 1; i < characters.size(); ++i)
            result[i] = characters[i - 1] == U' ' && characters[i] != U' ';
    }
    return result;
}

}  // namespace Quillmarsh::inline Engine
