/*
 * Turns a distance along the shore into an eye position, by adding a fixed offset to the water
 * line and a fixed height to the ground there. The offset is not turned as the shore bends.
 */
#include "Bench/ShorePath.h"

#include "Beach/Model/BeachFunction.h"

namespace Quillmarsh::Bench {

using namespace Beach::BeachFunction;
using Beach::BeachParams;

ShorePath ShorePath::Through(Vec3 eye)
{
    const BeachParams beach = BeachParams::Default();
    // At(0) adds back the same water line point and ground height, and so returns the eye.
    return {.offset = Flat(eye) - WaterlinePoint(beach, 0, false), .eyeHeight = eye.y - Height(beach, Flat(eye))};
}

ShorePath ShorePath::Wading(float metresOut)
{
    return {.offset = Sea * metresOut, .eyeHeight = 1.7f, .followsTide = true};
}

float ShorePath::FirstHeadland()
{
    // Looks at cells 0 to 49 and takes the first with a headland.
    constexpr int CellsSearched = 50;
    for (int cell = 0; cell < CellsSearched; ++cell)
        if (const HeadlandSite site = Headland(BeachParams::Default(), cell); site.exists) return site.c;
    return 0;
}

Vec3 ShorePath::At(float s) const
{
    const BeachParams beach = BeachParams::Default();
    const Vec2 feet = WaterlinePoint(beach, s, followsTide) + offset;
    return AtHeight(feet, Height(beach, feet) + eyeHeight);
}

}  // namespace Quillmarsh::Bench
