/*
 * Decides where the signs of one cell lie, drawing everything from a single run of dice seeded by
 * the cell and the beach. `Of` sets up a `Scatterer`, which adds lugworms, gull trails and crab
 * tracks in that order. Since each draw shifts all later ones, adding, removing or reordering a
 * roll changes what follows it.
 */
#include "Beach/Critters/Signs/SignLayout.h"

#include "Beach/Critters/Shore/Dice.h"
#include "Beach/Critters/Shore/Habitat.h"

namespace Quillmarsh::Beach {
namespace {

constexpr float DryAboveSwash = 0.4f;
constexpr float HoleLift = 0.001f;

/// Draws the signs of a stretch of dry sand, one after another from the same dice.
struct Scatterer {
    const BeachParams& b;
    Vec2 stretch;  ///< From and to, along the shore.
    float dry;     ///< Metres up the beach at which it begins.
    Dice dice;
    SignLayout layout;

    /// Anywhere in a range along the shore and a range up the beach.
    Vec3 Somewhere(Vec2 along, Vec2 up)
    {
        // Rolled in a statement of its own, so that it surely comes before the roll for `up`.
        const float s = dice.Between(along);
        return OnTheGround(b, UpTheBeach(b, s, ShoreLine::StillWater, dice.Between(up)));
    }

    void AddLugworms()
    {
        const float s = dice.Between(stretch);
        const float up = dry + dice.Between(0, 2.5f);
        // Gives 3 to 14 casts around one centre. Those near a border may lie up to about 1.5
        // metres outside the stretch.
        for (int left = dice.Count(3, 12); left > 0; --left) {
            SignLayout::Lugworm& worm = layout.lugworms.emplace_back();
            worm.cast = Somewhere(s + Vec2(-1.5f, 1.5f), up + Vec2(-0.6f, 0.6f));
            worm.castScale = dice.Between(0.8f, 1.3f);
            worm.castYaw = dice.Yaw();
            const Vec2 towardsHole = dice.Direction();
            // The small lift keeps the flat disc from coinciding with the sand.
            worm.hole = OnTheGround(b, Flat(worm.cast) + towardsHole * dice.Between(0.08f, 0.2f)) + Up * HoleLift;
            worm.holeSize = dice.Between(0.012f, 0.02f);
        }
    }

    void AddGullTrails()
    {
        for (int i = 0, count = dice.Count(1, 3); i < count; ++i)
            layout.trails.push_back({Trail::Maker::Gull, Somewhere(stretch, {dry, dry + 12}), dice.Yaw(),
                                     dice.Count(10, 25), dice.state + 31 * i});
    }

    void AddCrabTracks(Vec3 burrow)
    {
        for (int i = 0, count = dice.Count(1, 3); i < count; ++i)
            layout.trails.push_back(
                {Trail::Maker::Crab, burrow, dice.Yaw(), dice.Count(12, 30), dice.state + 5 + 17 * i});
    }
};

}  // namespace

SignLayout SignLayout::Of(const BeachParams& b, const SignHabits& habits, int cell, float reach,
                          std::span<const Vec3> burrows)
{
    const float s0 = static_cast<float>(cell) * habits.cellLength;
    // Judged at the middle alone: cell 2, at 20 metres each, is tested at 50.
    if (BeachFunction::HeadlandNear(b, s0 + habits.cellLength / 2) > 0.4f) return {};

    const Dice dice{BeachFunction::Hash2(cell, 7, b.seed + 2203)};
    Scatterer scatterer{b, {s0, s0 + habits.cellLength}, reach + DryAboveSwash, dice};
    if (scatterer.dice.Roll() < habits.castPatchChance) scatterer.AddLugworms();
    if (scatterer.dice.Roll() < habits.gullTrailChance) scatterer.AddGullTrails();
    // Tracks come last, so other burrows leave the casts and gull trails as they were.
    for (const Vec3 burrow : burrows)
        scatterer.AddCrabTracks(burrow);
    // A member is not moved from by a plain return, hence the explicit move.
    return std::move(scatterer.layout);
}

}  // namespace Quillmarsh::Beach
