#pragma once

// Which finds lie where when no server deals them. Every device with the same beach and the same library deals
// the same, so the order of the draws is binding.

#include "Demo/Finds/FindSpot.h"
#include "Engine/Core/Random.h"

#include <set>
#include <span>
#include <string>
#include <vector>

namespace Quillmarsh::Demo {

/// Names a slot of a stretch. Half of all keys are negative, so compare with `NoDealKey`, never with zero.
using DealKey = std::int64_t;
inline constexpr DealKey NoDealKey = -1;

/// Metres that a new find keeps from the others.
inline constexpr float FindSpacing = 1.5f;

struct DealRules {
    float stretchLength = 50;    ///< Metres of shore; must equal the server's.
    Int2 findsPerStretch{3, 6};  ///< Both ends included.
    float shallowsShare = 0.25f;
    float wetShare = 0.4f;                 ///< The rest lie on dry sand.
    float stormBoost = 2.5f;               ///< How much richer the beach is on a storm day.
    Vec2 stormReach{150, 400};             ///< Metres; reserved.
    Vec2 wrackAboveHighWater{0.2f, 1.5f};  ///< Metres.
};

/// What a deal depends on besides the rules and the stretch.
struct DealTable {
    Beach::BeachParams beach;
    std::span<const std::string> pool;
    std::span<const FindSpot> taken;  ///< Spots to keep clear of.
    const std::set<DealKey>& kept;    ///< Slots that stay empty.
    float wadeDepth;
    bool storm;
};

struct DealtFind {
    std::string asset;
    FindSpot spot;
    DealKey key;
};

/// The finds of stretch k; with `extrasOnly` just the wrack of a storm, which the server does not deal.
std::vector<DealtFind> Deal(const DealRules& rules, const DealTable& table, int k, bool extrasOnly);

/// The assets that a device may deal, in name order: all but those of which the shared beach has only one.
std::vector<std::string> DealPool(const std::set<std::string>& library);
/// The pool without one type of find.
std::vector<std::string> PoolWithout(std::span<const std::string> pool, std::string_view type);
/// The pool shuffled so that the types take turns.
std::vector<std::string> DealOrder(std::span<const std::string> pool, SeededRandom& random);
/// The numbers below `count`, shuffled but for the first `fixed`.
std::vector<int> ShuffledIndices(int count, int fixed, SeededRandom& random);

}  // namespace Quillmarsh::Demo
