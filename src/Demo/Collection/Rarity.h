#pragma once

#include <string>
#include <string_view>

/// How rare a find is, by the server's word or else by its kind.
namespace Quillmarsh::Demo::Rarity {

/// Only the server makes a find `VeryRare`.
enum class Tier { Common, Uncommon, Rare, VeryRare };

/// `tier` is the server's word ("common", "uncommon", "rare", "very_rare") and wins when it is one of these. A kind
/// that the game does not know is `Uncommon`.
Tier Of(std::string_view asset, std::string_view tier = "");
/// The asset without its copy number: "shell_clam_03" is a "shell_clam", but "shell_3" stays as it is.
std::string SubtypeOf(std::string_view asset);
/// Too rare to be dealt on the device.
bool Unique(std::string_view asset);
/// As a player reads it: "very rare".
std::string_view Name(Tier tier);

}  // namespace Quillmarsh::Demo::Rarity
