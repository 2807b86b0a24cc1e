// The cove: finds at fixed spots, each replaced some time after it has been kept.

#include "Demo/Finds/DemoFinds.h"

namespace Quillmarsh::Demo {
namespace {

/// A replacement prefers a spot farther than this from the walker.
constexpr float OutOfTheWay = 4;

template <class T>
const T& AnyOf(const std::vector<T>& choices)
{
    // `choices` must not be empty. The result refers into the vector, so it lasts no longer than
    // that does.
    return choices[Random::RangeInt(0, static_cast<int>(choices.size()))];
}

}  // namespace

void DemoFinds::LayOutCove(std::span<const std::string> order, SeededRandom& random)
{
    const int spotCount = static_cast<int>(spots.size());
    const std::vector<int> spotOrder = ShuffledIndices(spotCount, std::clamp(openingSpots, 0, spotCount), random);
    // The smallest of the three keeps both lookups below in range: a `startCount` of 6 with 10
    // spots and 4 assets lays out 4 finds.
    const int count = std::min({startCount, spotCount, static_cast<int>(order.size())});
    for (int i = 0; i < count; ++i)
        StartRoutine(Spawn({.asset = order[i], .spot = spots[spotOrder[i]], .spotIndex = spotOrder[i]}));
}

Routine DemoFinds::ReplaceLater()
{
    // Free spots and assets are looked up after the delay, so the choice fits the beach as it is
    // then.
    co_await Delay(Random::Range(respawnDelay));
    SpawnReplacement();
}

void DemoFinds::SpawnReplacement()
{
    std::vector<int> freeSpots;
    std::vector<int> farSpots;
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        if (_usedSpots.contains(i)) continue;
        freeSpots.push_back(i);
        // A spot 3 away is still free, but is used only when no free spot lies beyond 4.
        if (distance(spots[i].position, player->Feet()) > OutOfTheWay) farSpots.push_back(i);
    }

    // A copy, because `_pool` itself must keep the assets that are out on the beach.
    std::vector<std::string> freeAssets = _pool;
    std::erase_if(freeAssets, [this](const std::string& asset) { return _onBeach.contains(asset); });
    if (freeSpots.empty() || freeAssets.empty()) return;

    const int index = AnyOf(farSpots.empty() ? freeSpots : farSpots);
    StartRoutine(Spawn({.asset = AnyOf(freeAssets), .spot = spots[index], .spotIndex = index}));
}

}  // namespace Quillmarsh::Demo
