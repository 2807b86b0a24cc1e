/*
 * Keeps the table of known kinds and the rule that takes the copy number off an asset. Lookup
 * matches whole ids, so an asset such as "shell_clam_03" has to lose its number before it is
 * looked up. Neither function keeps state.
 */
#include "Demo/Collection/Subtypes.h"

#include <algorithm>
#include <charconv>

namespace Quillmarsh::Demo {
namespace {

using enum Rarity::Tier;

constexpr Subtype Subtypes[] = {
    {"shell_clam", "Clam shell", Common},
    {"shell_cowrie", "Cowrie", Uncommon},
    {"shell_mussel", "Mussel shell", Common},
    {"shell_oyster", "Oyster shell", Common},
    {"shell_scallop", "Scallop shell", Uncommon},
    {"shell_whelk", "Whelk shell", Uncommon},
    {"shell_conch", "Queen conch", Rare},
    {"stone_basalt", "Basalt pebble", Common},
    {"stone_granite", "Granite pebble", Common},
    {"stone_quartz", "Quartz pebble", Uncommon},
    {"stone_sandstone", "Sandstone pebble", Common},
    {"stone_slate", "Slate pebble", Common},
    {"seaglass_aqua", "Aqua sea glass", Uncommon},
    {"seaglass_blue", "Blue sea glass", Uncommon},
    {"seaglass_brown", "Brown sea glass", Common},
    {"seaglass_clear", "Clear sea glass", Common},
    {"seaglass_green", "Green sea glass", Common},
    {"seaglass_purple", "Purple sea glass", Rare},
    {"seaglass_red", "Red sea glass", Rare},
    {"driftwood_bark", "Driftwood bark", Common},
    {"driftwood_branch", "Driftwood branch", Common},
    {"driftwood_plank", "Driftwood plank", Common},
    {"driftwood_root", "Driftwood root", Uncommon},
    {"coral_brain", "Brain coral", Rare},
    {"coral_branching", "Branching coral", Uncommon},
    {"coral_fan", "Sea fan", Rare},
    {"coral_tube", "Tube coral", Uncommon},
};

// The number must fill the text and fit an int. Empty text fails, so "shell_" keeps its
// underscore, and so does a run of digits too long for an int.
bool IsWholeNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

}  // namespace

const Subtype* FindSubtype(std::string_view id)
{
    const Subtype* found = std::ranges::find(Subtypes, id, &Subtype::id);
    return found == std::end(Subtypes) ? nullptr : found;
}

std::string_view WithoutCopyNumber(std::string_view asset)
{
    // For "seaglass_green_12" the last underscore is at 14 and "12" is a number, which leaves
    // "seaglass_green". Only one number goes: "a_1_2" becomes "a_1". The result points into the
    // caller's text and lives no longer than that.
    const std::size_t last = asset.rfind('_');
    const bool numbered = last != std::string_view::npos && last > 0 && IsWholeNumber(asset.substr(last + 1));
    return numbered ? asset.substr(0, last) : asset;
}

}  // namespace Quillmarsh::Demo
