#include "Engine/Canvas/FontFallback.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/SystemFonts.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace Quillmarsh::inline Engine {
namespace {

/// So many characters are remembered at most; past that all are forgotten, so that the memory stays flat whatever
/// peers send.
constexpr std::size_t MostRemembered = 65536;

/// Which faces draw what for texts of one kind and language.
struct Choices {
    FontKind kind;
    std::string language;
    std::unordered_map<std::uint32_t, FontPtr> byScript;  ///< The face that drew the script last.
    std::unordered_map<char32_t, FontPtr> byCharacter;    ///< Null for a character that no face has.
};

/// The faces of the system that this run has loaded, and which of them draws what.
class Fallbacks {
public:
    FontPtr For(const FontKind& kind, char32_t character, std::uint32_t script, const char* language)
    {
        Choices& choices = ChoicesFor(kind, language ? language : "");
        if (const auto known = choices.byCharacter.find(character); known != choices.byCharacter.end())
            return known->second;

        if (++_remembered > MostRemembered) Forget();
        FontPtr& byScript = choices.byScript[script];
        FontPtr& face = choices.byCharacter[character];
        face = byScript && byScript->Has(character) ? byScript : Ask(kind, character, language);
        if (face) byScript = face;
        return face;
    }

private:
    Choices& ChoicesFor(const FontKind& kind, std::string_view language)
    {
        const auto found = std::ranges::find_if(
            _choices, [&](const Choices& each) { return each.kind == kind && each.language == language; });
        return found != _choices.end() ? *found : _choices.emplace_back(Choices{kind, std::string(language)});
    }

    void Forget()
    {
        for (Choices& choices : _choices)
            choices.byCharacter = {};
        _remembered = 1;
    }

    FontPtr Ask(const FontKind& kind, char32_t character, const char* language)
    {
        for (const SystemFonts::Face& candidate : SystemFonts::Having(kind, character, language))
            if (FontPtr face = Loaded(candidate); face && face->Has(character)) return face;
        return nullptr;
    }

    FontPtr Loaded(const SystemFonts::Face& candidate)
    {
        const auto [face, added] = _faces.try_emplace({candidate.file, candidate.index});
        if (added) {
            face->second = Font::Installed(candidate.file, candidate.index);
            Log::Info("[Fonts] letters that the game's fonts lack come from {}", candidate.file.string());
        }
        return face->second;
    }

    std::map<std::pair<Path, int>, FontPtr> _faces;
    std::deque<Choices>
        _choices;  ///< A few: one for each kind of the game's fonts, and language of Chinese characters.
    std::size_t _remembered = 0;
};

PerRun<Fallbacks> s_fallbacks;

}  // namespace

FontPtr FontFallback::For(const FontKind& kind, char32_t character, std::uint32_t script, const char* language)
{
    return s_fallbacks->For(kind, character, script, language);
}

}  // namespace Quillmarsh::inline Engine
