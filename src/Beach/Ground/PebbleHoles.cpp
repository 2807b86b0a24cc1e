// Where there are no pebbles: under finds, and where the player has picked one up.

#include "Beach/Ground/PebbleScatter.h"
#include "Engine/Core/PerRun.h"

#include <map>

namespace Quillmarsh::Beach {
namespace {

// Static, so every scatter sees the same holes. With the owner as key, a second Exclude moves its
// sphere instead of adding one.
PerRun<std::map<Identity, Vec4>> s_exclusions;
PerRun<std::vector<Int2>> s_taken;

}  // namespace

void PebbleScatter::Exclude(const Referable& owner, Vec3 centre, float radius)
{
    (*s_exclusions)[owner.Id()] = {centre, radius};
}

void PebbleScatter::Release(const Referable& owner)
{
    s_exclusions->erase(owner.Id());
}

void PebbleScatter::Take(Int2 cell)
{
    // Keeps a cell from being listed twice, which would use up two of the places in SetHoles.
    PutBack(cell);
    s_taken->push_back(cell);
}

void PebbleScatter::PutBack(Int2 cell)
{
    std::erase(*s_taken, cell);
}

void PebbleScatter::SetHoles(Vec2 eye)
{
    std::erase_if(*s_exclusions, [](const auto& exclusion) { return !exclusion.first.Alive(); });
    std::array<Vec4, MaxExclusions> spheres{};
    int sphereCount = 0;
    // Only spheres that can touch the scattered disc take a place: for a scatter radius of 10 m
    // and a sphere of 0.5 m, those up to 10.7 m away. Once the array is full, the rest are left
    // out.
    for (const auto& [owner, sphere] : *s_exclusions)
        if (sphereCount < MaxExclusions && distance(Flat(sphere), eye) <= sphere.w + radius + 0.2f)
            spheres[sphereCount++] = sphere;
    _values.Set("_Exclusions", spheres);
    _values.Set("_ExclusionCount", sphereCount);

    std::array<Vec4, MaxTaken> cells{};
    int cellCount = 0;
    for (const Int2 cell : *s_taken)
        if (cellCount < MaxTaken && distance((Vec2(cell) + 0.5f) * cellSize, eye) <= radius + 0.5f)
            cells[cellCount++] = Vec4(cell, 0, 0);
    _values.Set("_Taken", cells);
    _values.Set("_TakenCount", cellCount);
}

}  // namespace Quillmarsh::Beach
