#pragma once

#include "Demo/Collection/Rarity.h"

namespace Quillmarsh::Demo {

/// A kind of find that the game knows by name.
struct Subtype {
    std::string_view id;
    std::string_view name;
    Rarity::Tier tier;
};

/// Null for a kind that only the server knows.
const Subtype* FindSubtype(std::string_view id);
/// The asset without a last underscore and the whole number behind it, unless nothing else would be left.
std::string_view WithoutCopyNumber(std::string_view asset);

}  // namespace Quillmarsh::Demo
