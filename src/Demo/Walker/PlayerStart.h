#pragma once

#include "Beach/Model/BeachParams.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Where a player first stands on the endless beach, and where the walker last stood. Every player gets a spot of
/// their own on dry sand, chosen once from their id. All state lives in the preferences.
namespace Quillmarsh::Demo::PlayerStart {

inline constexpr std::string_view PosKey = "qm.pos";
inline constexpr std::string_view StartKey = "qm.start";
inline constexpr std::string_view OpeningKey = "qm.openingAsked";

inline constexpr float Range = 2000;            ///< Start spots lie within this of the origin, along the shore...
inline constexpr float AvoidOrigin = 100;       ///< ...but no nearer than this,
inline constexpr float AboveHighWater = 3.05f;  ///< and this far inland of the high-water line.

struct Position {
    Vec3 feet{0};  ///< The height is not stored, and reads back as 0.
    float yaw = 0;
};

/// The stored start spot; the first call on a device chooses it.
Position Start(const Beach::BeachParams& beach);
/// FNV-1a over the id's UTF-16 code units, so a character beyond the first 65,536 counts as its two halves and every
/// build and device gets the same number for an id.
std::uint32_t SeedOf(std::string_view player);
/// The spot that `Start` would choose for a player: on sand, well clear of rock, facing along the shore.
Position Choose(const Beach::BeachParams& beach, std::string_view player);

/// The walker's saved position; none when it is missing or makes no sense.
std::optional<Position> TryLoad();
/// Does not wait for the disk, which would make the walk stutter.
void Save(Vec3 feet, float yaw);
/// Forgets all that is stored here. The caller flushes.
void Reset();

/// Whether the shared beach has been asked for this player's opening finds.
bool OpeningAsked();
void SetOpeningAsked(bool asked);

float AlongShore(Vec3 point);

}  // namespace Quillmarsh::Demo::PlayerStart
