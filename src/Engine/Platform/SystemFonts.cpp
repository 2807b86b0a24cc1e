#include "Engine/Platform/SystemFonts.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iterator>
#include <map>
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

/// A face that fontconfig offers, what it can draw and how well it suits the kind.
struct Candidate {
    SystemFonts::Face face;
    const FcCharSet* characters = nullptr;  ///< The pattern's, which lives as long as the configuration.
    int likeness = 0;                       ///< 0 for a face that is of the kind.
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

/// A face that the canvas can draw: one with outlines, and not one in colour, which it cannot tint.
std::optional<Candidate> Drawable(const FcPattern& font)
{
    FcCharSet* characters = nullptr;
    FcBool colour = FcFalse;
    FcBool outline = FcTrue;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) != FcResultMatch ||
        FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FcPatternGetBool(&font, FC_COLOR, 0, &colour);
    FcPatternGetBool(&font, FC_OUTLINE, 0, &outline);
    FcPatternGetInteger(&font, FC_INDEX, 0, &index);
    if (colour || !outline) return std::nullopt;
    return Candidate{{reinterpret_cast<const char*>(file), index}, characters};
}

/// What fontconfig would pick for a text of this kind.
Owned<FcPattern, FcPatternDestroy> Request(FcConfig* config, const FontKind& kind, const std::string& language)
{
    Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kind.serif ? "serif" : "sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_SLANT, kind.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(kind.weight));
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    if (!language.empty())
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

/// Every face that the canvas can draw, the likeliest to suit a text of the kind first.
std::vector<Candidate> Ranked(FcConfig* config, const FontKind& kind, const std::string& language)
{
    const auto pattern = Request(config, kind, language);
    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet, FcFontSetDestroy> sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    std::vector<Candidate> drawable;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        if (std::optional<Candidate> candidate = Drawable(*sorted->fonts[i])) {
            candidate->likeness = Likeness(*sorted->fonts[i], kind);
            drawable.push_back(*candidate);
        }
    }
    std::vector<Candidate> candidates;
    for (const int likeness : {0, 1, 2})
        std::ranges::copy_if(drawable, std::back_inserter(candidates),
                             [&](const Candidate& each) { return each.likeness == likeness; });
    return candidates;
}

/// All the characters that some face which the canvas can draw has.
Owned<FcCharSet, FcCharSetDestroy> Drawn(FcConfig* config)
{
    Owned<FcCharSet, FcCharSetDestroy> all(FcCharSetCreate());
    for (const FcSetName set : {FcSetSystem, FcSetApplication})
        if (const FcFontSet* fonts = FcConfigGetFonts(config, set))
            for (int i = 0; i < fonts->nfont; ++i)
                if (const std::optional<Candidate> candidate = Drawable(*fonts->fonts[i]))
                    FcCharSetMerge(all.get(), candidate->characters, nullptr);
    return all;
}

/// fontconfig as it was when this run first asked it, and its rankings of the faces.
struct Fontconfig {
    Owned<FcConfig, FcConfigDestroy> config;
    Owned<FcCharSet, FcCharSetDestroy> drawn;
    std::map<std::pair<FontKind, std::string>, std::vector<Candidate>> rankings;
    bool tried = false;
    std::int64_t questions = 0;
    std::int64_t ranked = 0;

    bool SetUp()
    {
        if (!std::exchange(tried, true)) {
            config.reset(FcInitLoadConfigAndFonts());
            if (config)
                drawn = Drawn(config.get());
            else
                Log::Warning("[Fonts] fontconfig could not be set up, so only the game's own fonts draw");
        }
        return config != nullptr;
    }

    const std::vector<Candidate>& RankingFor(const FontKind& kind, const char* language)
    {
        const auto [ranking, added] = rankings.try_emplace({kind, language ? language : ""});
        if (added) {
            ranking->second = Ranked(config.get(), kind, ranking->first.second);
            ++ranked;
        }
        return ranking->second;
    }
};

PerRun<Fontconfig> s_fontconfig;

}  // namespace

std::vector<SystemFonts::Face> SystemFonts::Having(const FontKind& kind, char32_t character, const char* language)
{
    Fontconfig& fontconfig = *s_fontconfig;
    ++fontconfig.questions;
    if (!fontconfig.SetUp() || !FcCharSetHasChar(fontconfig.drawn.get(), character)) return {};

    std::vector<Face> faces;
    for (const Candidate& candidate : fontconfig.RankingFor(kind, language))
        if (FcCharSetHasChar(candidate.characters, character)) faces.push_back(candidate.face);
    return faces;
}

std::int64_t SystemFonts::Questions()
{
    return s_fontconfig->questions;
}

std::int64_t SystemFonts::Rankings()
{
    return s_fontconfig->ranked;
}

}  // namespace Quillmarsh::inline Engine
