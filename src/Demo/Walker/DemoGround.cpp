/*
 * Answers height, distance, slope, walking and ray questions from one of two sources: the beach
 * function when `tiles` is set, and otherwise the shore map held by the applier. Normal, Walkable
 * and Raycast build on Height and the distances, so they follow whichever source is in use.
 */
#include "Demo/Walker/DemoGround.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Beach/Scenery/EndlessHeadlands.h"
#include "Engine/Render/DataMap.h"
#include "LookDev/Look/LookDevProfileApplier.h"

namespace Quillmarsh::Demo {

namespace BeachFunction = Beach::BeachFunction;

const DataMap* DemoGround::Map() const
{
    return applier ? applier->shoreMap.get() : nullptr;
}

float DemoGround::Height(Vec2 p) const
{
    // In the shore map w holds the height and x the distance from the water line.
    return tiles ? BeachFunction::Height(tiles->beach, p) : SampleMap(p).w;
}

float DemoGround::ShoreDistance(Vec2 p) const
{
    return tiles ? BeachFunction::ShoreDistance(tiles->beach, p) : SampleMap(p).x;
}

float DemoGround::WaterDistance(Vec2 p) const
{
    return tiles ? BeachFunction::WaterDistance(tiles->beach, p) : SampleMap(p).x;
}

Vec3 DemoGround::Normal(Vec2 p) const
{
    constexpr float Step = 0.05f;
    // The height is compared 5 cm to either side. Ground that rises 0.1 per metre along x gives
    // (-0.1, 1, 0) before it is scaled to length 1.
    const auto gradient = [&](Vec2 axis) { return (Height(p + axis * Step) - Height(p - axis * Step)) / (2 * Step); };
    return normalize(Vec3(-gradient({1, 0}), 1, -gradient({0, 1})));
}

bool DemoGround::Walkable(Vec3 point) const
{
    constexpr float RockClearance = 0.6f;
    const Vec2 p = Flat(point);
    if (!tiles) return walkable.Contains(p) && ShoreDistance(p) > seaLimit;

    // The shore distance follows the height, which levels off on the back-beach; the frame's distance does not.
    const float inland = std::max(ShoreDistance(p), -BeachFunction::Frame(tiles->beach, p).seaward);
    // The larger of the two distances counts, so the limit holds where either measure says that
    // the point is too far inland.
    return Height(p) > BeachFunction::TideLevel - wadeDepth && inland < inlandLimit &&
           !Beach::EndlessHeadlands::InRock(tiles->beach, p, RockClearance);
}

bool DemoGround::Raycast(const Ray& ray, Vec3& hit, float maxDistance) const
{
    constexpr float NearStep = 0.05f;
    constexpr float StepPerMetre = 0.02f;

    hit = Vec3(0);
    Vec2 before = Flat(ray.origin);
    float clearanceBefore = ray.origin.y - Height(before);
    // The steps grow with the distance, from about 5 cm at the start to 25 cm at 10 metres. A
    // ridge narrower than a step can be passed over.
    for (float d = NearStep; d <= maxDistance; d += StepPerMetre * d + NearStep) {
        const Vec3 q = ray.At(d);
        // Beyond its edge the map would go on answering with the nearest edge's values, so a ray
        // that leaves it is a miss.
        if (!tiles && !(applier && applier->shoreMapRect.Contains(Flat(q)))) return false;
        const float clearance = q.y - Height(Flat(q));
        if (clearance <= 0) {
            // Finds the crossing between the last two samples by their clearances: 0.3 above and
            // then 0.1 below puts it three quarters of the way along. The height is then read
            // again, so that the hit lies on the ground.
            const Vec2 p = Lerp(before, Flat(q), clearanceBefore / std::max(clearanceBefore - clearance, 0.00001f));
            hit = AtHeight(p, Height(p));
            return true;
        }
        before = Flat(q);
        clearanceBefore = clearance;
    }
    return false;
}

Vec4 DemoGround::SampleMap(Vec2 p) const
{
    const DataMap* map = Map();
    return map ? map->Sample((p - applier->shoreMapRect.Min()) / applier->shoreMapRect.Size()) : Vec4(0);
}

}  // namespace Quillmarsh::Demo
