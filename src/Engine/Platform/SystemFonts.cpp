#include "Engine/Platform/SystemFonts.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Quillmarsh::inline Engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// A face that fontconfig offers, and how well it suits the kind.
struct Ranked {
    SystemFonts::Face face;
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
std::optional<Ranked> Drawing(const FcPattern& font, char32_t character, const FontKind& kind)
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
    return Ranked{{reinterpret_cast<const char*>(file), index}, Likeness(font, kind)};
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

/// fontconfig as it was when this run first asked it.
struct Fontconfig {
    Owned<FcConfig, FcConfigDestroy> config;
    bool tried = false;
    std::int64_t questions = 0;
};

PerRun<Fontconfig> s_fontconfig;

}  // namespace

std::vector<SystemFonts::Face> SystemFonts::Having(const FontKind& kind, char32_t character, const char* language)
{
    Fontconfig& fontconfig = *s_fontconfig;
    ++fontconfig.questions;
    if (!std::exchange(fontconfig.tried, true)) {
        fontconfig.config.reset(FcInitLoadConfigAndFonts());
        if (!fontconfig.config)
            Log::Warning("[Fonts] fontconfig could not be set up, so only the game's own fonts draw");
    }
    if (!fontconfig.config) return {};

    const auto pattern = Request(fontconfig.config.get(), kind, character, language);
    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet, FcFontSetDestroy> sorted(
        FcFontSort(fontconfig.config.get(), pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return {};

    std::vector<Ranked> ranked;
    for (int i = 0; i < sorted->nfont; ++i)
        if (std::optional<Ranked> drawing = Drawing(*sorted->fonts[i], character, kind)) ranked.push_back(*drawing);
    std::vector<Face> faces;
    for (const int likeness : {0, 1, 2})
        for (const Ranked& each : ranked)
            if (each.likeness == likeness) faces.push_back(each.face);
    return faces;
}

std::int64_t SystemFonts::Questions()
{
    return s_fontconfig->questions;
}

}  // namespace Quillmarsh::inline Engine
