/*
 * Deals the finds of a stretch from hashes of the beach's seed, the stretch and the slot, so the
 * result does not depend on when or in which order stretches are loaded. Deal goes through the
 * slots in turn: each draws a place and a zone, is dropped if it is out of reach or too close to
 * earlier ones, and then picks an asset from the pool that suits the zone. The other functions
 * prepare pools and shuffled orders, the latter from a seeded generator whose state moves on with
 * each draw.
 */
#include "Demo/Finds/FindDeal.h"

#include "Beach/Model/BeachFunction.h"
#include "Demo/Collection/Rarity.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

#include <numeric>

namespace Quillmarsh::Demo {
namespace {

using namespace Beach::BeachFunction;
using LookDev::LookDevObjectSeating::TypeOf;

constexpr std::uint32_t FindsSalt = 131;
constexpr std::uint32_t SlotStep = 1640531527;
// Room for the slots of one stretch, so that keys of neighbours do not meet. With the default
// rules there are at most 11, which also keeps clear of slot 63 in stretch -1, whose key would
// equal NoDealKey.
constexpr DealKey KeysPerStretch = 64;
constexpr float WadingMargin = 0.05f;  ///< A find in the shallows lies this far inside the depths that can be waded.

/// What each of a slot's draws decides.
enum SlotDraw : std::uint32_t { WhereAlong, WhichZone, WhereAcross, WhichAsset, WhichYaw };

// Cuts the range from 0 to 1 into shares. By default a draw below 0.25 means shallows, one below
// 0.65 wet sand, and the rest dry sand.
FindZone RegularZone(const DealRules& rules, float draw)
{
    if (draw < rules.shallowsShare) return FindZone::Shallows;
    return draw < rules.shallowsShare + rules.wetShare ? FindZone::Wet : FindZone::Dry;
}

// Water stands at height 0, so the depth is the negated height. With a wadeDepth of 0.5 m, finds
// in the shallows lie 0.05 to 0.45 m deep.
bool Reachable(const DealTable& table, const FindSpot& spot, FindZone zone)
{
    const float depth = -spot.position.y;
    if (zone == FindZone::Shallows && (depth < WadingMargin || depth > table.wadeDepth - WadingMargin)) return false;
    return !AmongRocks(table.beach, Flat(spot.position));
}

// Measures on the flat and compares squares, which saves the root.
bool Crowded(const FindSpot& spot, std::span<const FindSpot> placed)
{
    return std::ranges::any_of(placed, [&](const FindSpot& other) {
        const Vec2 gap = Flat(other.position - spot.position);
        return dot(gap, gap) < Square(FindSpacing);
    });
}

/// Wood would float away, and coral is too heavy for a storm to throw.
std::vector<std::string> Candidates(std::span<const std::string> pool, FindZone zone)
{
    if (zone == FindZone::Shallows) return PoolWithout(pool, "driftwood");
    if (zone == FindZone::Wrack) return PoolWithout(pool, "coral");
    return {pool.begin(), pool.end()};
}

}  // namespace

std::vector<DealtFind> Deal(const DealRules& rules, const DealTable& table, int k, bool extrasOnly)
{
    const std::uint32_t stretchHash = Hash2(k, 11, table.beach.seed + FindsSalt);
    const auto choices = static_cast<float>(rules.findsPerStretch.y - rules.findsPerStretch.x + 1);
    // A draw of 0.5 with 3 to 6 finds gives 3 + 2 = 5.
    const int regular = rules.findsPerStretch.x + ToInt(Unit(Pcg(stretchHash)) * choices);
    // Five regular finds and the default boost give 1.5 * 5 * 0.6 = 4.5, which rounds to the even
    // 4.
    const int extra = table.storm ? RoundToEven((rules.stormBoost - 1) * static_cast<float>(regular) * 0.6f) : 0;

    std::vector<FindSpot> placed(table.taken.begin(), table.taken.end());
    std::vector<DealtFind> dealt;
    // With extrasOnly the numbering still starts after the regular slots, so an extra has the same
    // key and the same draws either way.
    for (int slot = extrasOnly ? regular : 0; slot < regular + extra; ++slot) {
        const DealKey key = k * KeysPerStretch + slot;
        if (table.kept.contains(key)) continue;

        // Hashed from the slot's number, not drawn in sequence, so a slot that is skipped does not
        // shift the draws of those after it.
        const std::uint32_t hash = Pcg(stretchHash - static_cast<std::uint32_t>(slot + 1) * SlotStep);
        const float s = (static_cast<float>(k) + Draw(hash, WhereAlong)) * rules.stretchLength;
        const FindZone zone = slot < regular ? RegularZone(rules, Draw(hash, WhichZone)) : FindZone::Wrack;
        const Vec2 point = PointInZone(table.beach, s, zone, Draw(hash, WhereAcross), rules.wrackAboveHighWater);
        const FindSpot spot = FindSpot::OnBeach(table.beach, point, Draw(hash, WhichYaw) * 360);
        // A slot that does not fit is not drawn again, so a stretch may hold fewer finds than
        // planned.
        if (!Reachable(table, spot, zone) || Crowded(spot, placed)) continue;
        placed.push_back(spot);

        const std::vector<std::string> candidates = Candidates(table.pool, zone);
        if (candidates.empty()) continue;
        const auto pick = ToInt<std::size_t>(Draw(hash, WhichAsset) * static_cast<float>(candidates.size()));
        // The limit catches a product that rounds up to the size of the list.
        dealt.push_back({candidates[std::min(pick, candidates.size() - 1)], spot, key});
    }
    return dealt;
}

// The set is sorted by name, so equal libraries give equal pools and the same index picks the same
// asset.
std::vector<std::string> DealPool(const std::set<std::string>& library)
{
    std::vector<std::string> pool;
    for (const std::string& asset : library)
        if (!Rarity::Unique(asset)) pool.push_back(asset);
    return pool;
}

std::vector<std::string> PoolWithout(std::span<const std::string> pool, std::string_view type)
{
    std::vector<std::string> rest;
    for (const std::string& asset : pool)
        if (TypeOf(asset) != type) rest.push_back(asset);
    return rest;
}

// Groups the pool by type, shuffles each group, then takes one asset from each group per round.
// Three shells and one piece of glass, in that order, come out as shell, glass, shell, shell.
std::vector<std::string> DealOrder(std::span<const std::string> pool, SeededRandom& random)
{
    using Group = std::vector<std::string>;
    std::vector<Group> groups;
    for (const std::string& asset : pool) {
        const auto sameType = [&](const Group& group) { return TypeOf(group.front()) == TypeOf(asset); };
        const auto group = std::ranges::find_if(groups, sameType);
        (group == groups.end() ? groups.emplace_back() : *group).push_back(asset);
    }

    std::vector<std::vector<int>> shuffles;
    for (const Group& group : groups)
        shuffles.push_back(ShuffledIndices(static_cast<int>(group.size()), 0, random));

    std::vector<std::string> order;
    // A group that has run out is passed over. An empty pool ends the loop before its first round.
    for (std::size_t round = 0; order.size() < pool.size(); ++round)
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (round < groups[g].size()) order.push_back(groups[g][shuffles[g][round]]);
    return order;
}

// Gives each number a random key and sorts by it. The fixed ones keep key 0 and draw nothing, so
// with count 5 and fixed 2 the result starts with 0, 1.
std::vector<int> ShuffledIndices(int count, int fixed, SeededRandom& random)
{
    std::vector<std::uint32_t> keys(count, 0);
    for (int i = fixed; i < count; ++i)
        keys[i] = random.Next() >> 1;

    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    // Equal keys fall back on the index. That keeps the fixed numbers in front even if another
    // draws 0, and makes the order independent of how the sort treats ties.
    std::ranges::sort(indices, {}, [&](int i) { return std::pair(keys[i], i); });
    return indices;
}

}  // namespace Quillmarsh::Demo
