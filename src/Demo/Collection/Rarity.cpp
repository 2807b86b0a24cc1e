/*
 * Finds a tier by the server's word first, then by the kind in the subtype table.
 */
#include "Demo/Collection/Rarity.h"

#include "Demo/Collection/Subtypes.h"

namespace Quillmarsh::Demo::Rarity {
namespace {

struct Words {
    Tier tier;
    std::string_view onTheWire;
    std::string_view shown;
};

// In the order of `Tier`, because `Name` uses the tier's value as an index.
constexpr Words TierWords[] = {
    {Tier::Common, "common", "common"},
    {Tier::Uncommon, "uncommon", "uncommon"},
    {Tier::Rare, "rare", "rare"},
    {Tier::VeryRare, "very_rare", "very rare"},
};

}  // namespace

Tier Of(std::string_view asset, std::string_view tier)
{
    for (const Words& words : TierWords)
        if (words.onTheWire == tier) return words.tier;
    const Subtype* subtype = FindSubtype(SubtypeOf(asset));
    return subtype ? subtype->tier : Tier::Uncommon;
}

std::string SubtypeOf(std::string_view asset)
{
    // With a single underscore the first and last are the same one, and the number behind it is
    // part of the kind.
    const bool twoUnderscores = asset.find('_') < asset.rfind('_');
    return std::string(twoUnderscores ? WithoutCopyNumber(asset) : asset);
}

bool Unique(std::string_view asset)
{
    // Judged by kind alone, as no server's word is passed.
    return Of(asset) > Tier::Uncommon;
}

std::string_view Name(Tier tier)
{
    return TierWords[static_cast<int>(tier)].shown;
}

}  // namespace Quillmarsh::Demo::Rarity
