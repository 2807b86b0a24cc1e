#pragma once

#include "Demo/Collection/Rarity.h"
#include "Engine/Core/Record.h"

#include <cstdint>
#include <ctime>
#include <vector>

/// The finds that the player has kept, read on first use and saved at every change.
///
/// A collection is never lost: stored text that does not read in full is copied to `DamagedKey` before anything can
/// overwrite it.
namespace Quillmarsh::Demo::PlayerCollection {

inline constexpr std::string_view Key = "qm.collection";
/// Later damage goes to "qm.collection.damaged.2" and so on.
inline constexpr std::string_view DamagedKey = "qm.collection.damaged";

/// One kept find. Its asset and its kept time together identify it.
struct Entry {
    std::string asset;
    std::string type;       ///< "shell", "seaglass", "stone", "driftwood" or "coral".
    std::int64_t kept = 0;  ///< Unix seconds.
    std::string beachUrl;   ///< This and the next two are empty unless the server made the find.
    std::string examineUrl;
    std::string tier;
    QUILLMARSH_FIELDS(asset, type, kept, beachUrl, examineUrl, tier)

    std::string Name() const;
    Rarity::Tier Tier() const { return Rarity::Of(asset, tier); }
    /// In the device's time zone, and within the years 1 to 9999 whatever was stored.
    std::tm KeptAt() const;

    friend bool operator==(const Entry&, const Entry&) = default;
};

struct Store {
    std::vector<Entry> items;
    QUILLMARSH_FIELDS(items)
};

/// Oldest first. References into it last until the next `Add` or `Clear`.
const std::vector<Entry>& Entries();
int Count();
/// Keeps a find, as of now.
void Add(std::string asset, std::string type, std::string beachUrl = "", std::string examineUrl = "",
         std::string tier = "");
void Clear();

/// "Green sea glass" for "seaglass_green_12"; for a kind that the game does not know, "Sea star" for "sea_star_2".
std::string DisplayName(std::string_view asset);

}  // namespace Quillmarsh::Demo::PlayerCollection
