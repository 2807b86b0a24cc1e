#include "Engine/Canvas/FontFallback.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <string_view>

namespace Quillmarsh::inline Engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// What a character is looked up by.
struct Wanted {
    FontKind kind;
    std::string language;
    std::uint32_t scriptOrCharacter = 0;

    friend auto operator<=>(const Wanted&, const Wanted&) = default;
};

/// One installed face that fontconfig offers.
struct Candidate {
    Path file;
    int index = 0;
    int likeness = 0;  ///< 0 for a face that is of the kind.
};

/// The words by which the names of families say that their letters have serifs, or have none, in scripts whose
/// styles have names of their own: Naskh and Kufi for Arabic, Mincho and Gothic for Japanese, Song and Hei for Chinese.
constexpr std::string_view SerifWords[] = {"Serif", "Naskh", "Mincho", "Song", "Ming", "Myeongjo", "Batang"};
constexpr std::string_view SansWords[] = {"Sans", "Kufi", "Gothic", "Hei", "Dotum", "Gulim"};

/// How well a family's name says that it is of the kind: for a serif, "Noto Serif Hebrew" is 0, "Symbola" 1 and
/// "DejaVu Sans" 2.
int Likeness(const FcPattern& font, const FontKind& kind)
{
    FcChar8* family = nullptr;
    if (FcPatternGetString(&font, FC_FAMILY, 0, &family) != FcResultMatch) return 1;
    const std::string_view name(reinterpret_cast<const char*>(family));
    const auto saysAny = [&](std::span<const std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
    };
    const std::span<const std::string_view> serif = SerifWords;
    const std::span<const std::string_view> sans = SansWords;
    if (saysAny(kind.serif ? serif : sans)) return 0;
    return saysAny(kind.serif ? sans : serif) ? 2 : 1;
}

/// A face that can draw the character: one with outlines, and not one in colour, which the canvas cannot tint.
std::optional<Candidate> Drawing(const FcPattern& font, char32_t character, const FontKind& kind)
{
    FcCharSet* characters = nullptr;
    FcBool colour = FcFalse;
    FcBool outline = FcTrue;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, character) || FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FcPatternGetBool(&font, FC_COLOR, 0, &colour);
    FcPatternGetBool(&font, FC_OUTLINE, 0, &outline);
    FcPatternGetInteger(&font, FC_INDEX, 0, &index);
    if (colour || !outline) return std::nullopt;
    return Candidate{reinterpret_cast<const char*>(file), index, Likeness(font, kind)};
}

/// What fontconfig would pick for a text of this kind that has the character.
Owned<FcPattern, FcPatternDestroy> Request(FcConfig* config, const FontKind& kind, char32_t character,
                                           const char* language)
{
    Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kind.serif ? "serif" : "sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_SLANT, kind.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(kind.weight));
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    if (language) FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

/// The fonts of the system as fontconfig knew them when this run first needed one.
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

    std::int64_t questions = 0;

private:
    FontPtr Ask(const FontKind& kind, char32_t character, const char* language)
    {
        ++questions;
        if (!_config) _config.reset(FcInitLoadConfigAndFonts());
        if (!_config) {
            Log::Warning("[Fonts] fontconfig could not be set up, so only the game's own fonts draw");
            return nullptr;
        }
        const auto pattern = Request(_config.get(), kind, character, language);
        FcResult result = FcResultNoMatch;
        const Owned<FcFontSet, FcFontSetDestroy> sorted(
            FcFontSort(_config.get(), pattern.get(), FcFalse, nullptr, &result));
        if (!sorted) return nullptr;

        std::vector<Candidate> candidates;
        for (int i = 0; i < sorted->nfont; ++i)
            if (std::optional<Candidate> candidate = Drawing(*sorted->fonts[i], character, kind))
                candidates.push_back(std::move(*candidate));
        for (const int likeness : {0, 1, 2})
            for (const Candidate& candidate : candidates)
                if (FontPtr face = candidate.likeness == likeness ? Loaded(candidate) : nullptr;
                    face && face->Has(character))
                    return face;
        return nullptr;
    }

    FontPtr Loaded(const Candidate& candidate)
    {
        const auto [face, added] = _faces.try_emplace({candidate.file, candidate.index});
        if (added) {
            face->second = Font::Installed(candidate.file, candidate.index);
            Log::Info("[Fonts] letters that the game's fonts lack come from {}", candidate.file.string());
        }
        return face->second;
    }

    Owned<FcConfig, FcConfigDestroy> _config;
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

std::int64_t FontFallback::Questions()
{
    return s_fallbacks->questions;
}

}  // namespace Quillmarsh::inline Engine
