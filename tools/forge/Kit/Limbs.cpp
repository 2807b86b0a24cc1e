/*
 * Measures points against limbs made of tapering bones. The constructor carries a sideways axis
 * from bone to bone and adds up their lengths, and `Limb::Grain` uses both to give a point its
 * straightened coordinates. `Limbs` blends the distances and grains of several limbs, asking
 * `LeastDistance` first so that far ones cost little.
 */
#include "Kit/Limbs.h"

#include "Kit/Shaping.h"

namespace Quillmarsh::Forge {
namespace {

float BoneDistance(const Limb::Knuckle& from, const Limb::Knuckle& to, Vec3 p)
{
    const Vec3 bone = to.centre - from.centre, offset = p - from.centre;
    // Consecutive knuckles must lie apart, since the bone's squared length is the divisor.
    // Clamping rounds off the ends.
    const float t = Clamp01(dot(offset, bone) / dot(bone, bone));
    return length(offset - bone * t) - glm::mix(from.radius, to.radius, t);
}

}  // namespace

Limb::Limb(std::vector<Knuckle> knuckles, float along)
    : _knuckles(std::move(knuckles)), _along{along}, _bounds{_knuckles[0].centre}, _thickest(_knuckles[0].radius)
{
    Vec3 across(0.1f, 1, 0.05f);
    for (std::size_t i = 1; i < _knuckles.size(); ++i) {
        const Vec3 bone = _knuckles[i].centre - _knuckles[i - 1].centre;
        // Taking away the part along the new bone leaves the old axis square to it, turned no more
        // than the bend requires.
        across = normalize(across - bone * (dot(across, bone) / dot(bone, bone)));
        _across.push_back(across);
        _along.push_back(_along.back() + length(bone));
        _bounds.Enclose(_knuckles[i].centre);
        _thickest = std::max(_thickest, _knuckles[i].radius);
    }
}

float Limb::Distance(Vec3 p) const
{
    float nearest = 1e9f;
    for (std::size_t i = 1; i < _knuckles.size(); ++i)
        nearest = std::min(nearest, BoneDistance(_knuckles[i - 1], _knuckles[i], p));
    return nearest;
}

Vec4 Limb::Grain(Vec3 p) const
{
    const float nearest = Distance(p);
    Vec3 sum(0);
    float weights = 0;
    for (std::size_t i = 0; i < _across.size(); ++i) {
        const Knuckle &from = _knuckles[i], &to = _knuckles[i + 1];
        const float weight = Bump(BoneDistance(from, to, p) - nearest, 0.3f * from.radius);
        const Vec3 heading = normalize(to.centre - from.centre), offset = p - from.centre;
        // A row vector times the matrix is its dot product with each axis, which gives the point
        // in the bone's own frame.
        sum += weight * (offset * Mat3(_across[i], cross(heading, _across[i]), heading) + Forward * _along[i]);
        weights += weight;
    }
    return {sum / weights, _along.back() - sum.z / weights};
}

float Limbs::Distance(Vec3 p) const
{
    float distance = 1e9f;
    for (const Limb& limb : all)
        if (limb.LeastDistance(p) < distance + fillet) distance = Join(distance, limb.Distance(p), fillet);
    return distance;
}

Vec4 Limbs::Grain(Vec3 p) const
{
    const float surface = Distance(p);
    Vec4 sum(0);
    float weights = 0;
    for (const Limb& limb : all) {
        if (limb.LeastDistance(p) > surface + 2 * fillet) continue;
        // A limb half a fillet beyond the blended surface weighs exp(-3), about 0.05, against 1
        // for one right on it.
        const float weight = std::exp(-6 * (limb.Distance(p) - surface) / fillet);
        sum += weight * limb.Grain(p);
        weights += weight;
    }
    return sum / weights;
}

Vec3 Limbs::Reach() const
{
    Vec3 reach(0);
    for (const Limb& limb : all)
        for (const Limb::Knuckle& knuckle : limb.Knuckles())
            reach = max(reach, abs(knuckle.centre) + knuckle.radius * 1.3f + fillet + 3.0f);
    return reach;
}

}  // namespace Quillmarsh::Forge
