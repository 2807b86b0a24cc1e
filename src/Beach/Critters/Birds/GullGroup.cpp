/*
 * Decides from a cell's number, the beach's seed and the hour's activity whether gulls gather
 * there, where and how many, and steps them so that one flushed gull can stir the rest.
 */
#include "Beach/Critters/Birds/GullGroup.h"

#include "Beach/Critters/Shore/Habitat.h"

namespace Quillmarsh::Beach {
namespace {

constexpr float RoostHigher = 6;  ///< Metres further up the beach.

}  // namespace

GullActivity GullActivity::ByHour(float hour)
{
    if (hour < 5.5f || hour >= 20.5f) return {.chance = 0.35f, .size = 1.6f, .roost = true};
    // At 19.25 the size is halfway, 1.4, and the chance 0.7.
    if (hour >= 18) return {.chance = 0.7f, .size = Lerp(1, 1.8f, (hour - 18) / 2.5f)};
    return {};
}

GullGroup GullGroup::Make(const BeachParams& b, const GullHabits& habits, int cell, GullActivity activity)
{
    using namespace BeachFunction;
    const std::uint32_t h = Hash2(cell, 91, b.seed + 977);
    const float s = WellInsideCell(cell, habits.cellLength, Draw(h, 1));
    if (Unit(h) > habits.groupChance * activity.chance || HeadlandNear(b, s) > 0.5f) return {};

    const float up = (activity.roost ? RoostHigher : 0) + Lerp(habits.band.x, habits.band.y, Draw(h, 2));
    const int count = RoundToEven(activity.size * HowMany(habits.groupSize, Draw(h, 3)));
    // Three gulls spread over 1.95 m, eight over 3.2 m.
    const float scatter = 0.25f * static_cast<float>(count) + 1.2f;

    GullGroup group{OnTheGround(b, UpTheBeach(b, s, ShoreLine::Tide, up))};
    for (int i = 0; i < count; ++i)
        group.gulls.emplace_back(b, group.centre, scatter, activity.roost, Hash2(cell, i, h));
    return group;
}

void GullGroup::Step(const GullSurroundings& around)
{
    // A follower is flying already when its own turn comes, so its Step returns false and sets off
    // no further round.
    for (GullMind& gull : gulls)
        if (gull.Step(around))
            for (GullMind& neighbour : gulls)
                neighbour.Follow(gull);
}

}  // namespace Quillmarsh::Beach
