#include "Engine/Canvas/FontFallback.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/SystemFonts.h"

#include <map>

namespace Quillmarsh::inline Engine {
namespace {

/// What a character is looked up by.
struct Wanted {
    FontKind kind;
    std::string language;
    std::uint32_t scriptOrCharacter = 0;

    friend auto operator<=>(const Wanted&, const Wanted&) = default;
};

/// The faces of the system that this run has loaded, and which of them draws what.
class Fallbacks {
public:
    FontPtr For(const FontKind& kind, char32_t character, std::uint32_t script, const char* language)
    {
        const std::string tag = language ? language : "";
        const auto [known, added] = _byCharacter.try_emplace({kind, tag, character});
        if (!added) return known->second;

        FontPtr& byScript = _byScript[{kind, tag, script}];
        if (!byScript || !byScript->Has(character)) {
            known->second = Ask(kind, character, language);
            if (known->second) byScript = known->second;
        } else {
            known->second = byScript;
        }
        return known->second;
    }

private:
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
    std::map<Wanted, FontPtr> _byCharacter;
    std::map<Wanted, FontPtr> _byScript;
};

PerRun<Fallbacks> s_fallbacks;

}  // namespace

FontPtr FontFallback::For(const FontKind& kind, char32_t character, std::uint32_t script, const char* language)
{
    return s_fallbacks->For(kind, character, script, language);
}

}  // namespace Quillmarsh::inline Engine
