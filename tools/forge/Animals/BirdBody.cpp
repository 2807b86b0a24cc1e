/*
 * Builds a bird's skeleton, skin and clips from a BirdPlan, so that different birds come from the
 * same code. MakeBird adds the bones first, since each surface names the bones that carry it, then
 * the body, face, wings and legs, and last the clips. Each part paints a patch of a shared sheet
 * and adds a surface: a function from uv to a point with its bones and their blend. Parts that
 * come in pairs are shaped once and mirrored by OnSide, and both sides use one patch.
 */
#include "BirdPlan.h"

namespace Quillmarsh::Forge {
namespace {

// The leg's joints are the same for each bird; a plan varies only its thickness, through
// legRadius, and the scale of the whole.
constexpr Vec3 Hip{0.026f, 0.16f, 0.022f};
constexpr Vec3 Ankle{0.026f, 0.078f, -0.012f};
constexpr Vec3 Sole{0.026f, 0, 0.002f};
constexpr float ToeLength = 0.056f;
constexpr float ToeSplay = 33;  ///< Degrees.

Vec3 Middle(const BirdPlan& plan, float section)
{
    return (OnLoft(plan.body, section, 0) + OnLoft(plan.body, section, 0.5f)) / 2.0f;
}

/// From the share of a turn round a body to how far down its side that is.
float Down(float round)
{
    // 0 at the top and 1 underneath, alike on both sides: 0.25 and 0.75 both give 0.5.
    return 1 - std::abs(2 * round - 1);
}

BirdBones AddBones(Skeleton& skeleton, const BirdPlan& plan)
{
    BirdBones bones{};
    bones.trunk = skeleton.Add("trunk", Skeleton::Root, Middle(plan, 4.5f));
    bones.tail = skeleton.Add("tail", bones.trunk, Middle(plan, BirdPlan::Rump));
    bones.neck = skeleton.Add("neck", bones.trunk, Middle(plan, BirdPlan::Nape));
    bones.head = skeleton.Add("head", bones.trunk, Middle(plan, BirdPlan::Skull));
    for (float sign = -1; BirdBones::Side & side : bones.sides) {
        const std::string name = sign < 0 ? "left " : "right ";
        side.sign = std::exchange(sign, -sign);
        for (int i = 0; i < BirdPlan::Ribs; ++i) {
            const Rib& rib = plan.wing[i];
            side.ribs[i] = skeleton.Add(name + "wing " + std::to_string(i), bones.trunk,
                                        {side.sign * rib.x, plan.wingHeight, (rib.leading + rib.trailing) / 2});
        }
        // The legs hang from the root and not from the trunk, so the trunk can move without taking
        // the feet along.
        side.thigh = skeleton.Add(name + "thigh", Skeleton::Root, OnSide(side.sign, Hip));
        side.shank = skeleton.Add(name + "shank", side.thigh, OnSide(side.sign, Ankle));
        side.foot = skeleton.Add(name + "foot", side.shank, OnSide(side.sign, Sole));
    }
    return bones;
}

void AddBody(Figure& figure, const BirdPlan& plan, const BirdBones& bones)
{
    const auto last = static_cast<float>(plan.body.size() - 1);
    // Read as x, y, width and height, the patches painted for all the parts fill a 16 by 16 square
    // with no overlap, so a larger one needs room made elsewhere.
    const Rect patch = figure.Paint({0, 4, 6, 12}, [&](Vec2 uv) {
        return plan.plumage({OnLoft(plan.body, uv.y * last, Down(uv.x) / 2), uv.y * last, Down(uv.x)});
    });
    const auto shape = [&](Vec2 uv) -> SkinPoint {
        const float section = uv.y * last;
        const Vec3 at = OnLoft(plan.body, section, uv.x);
        // Sections run from tail to head. Neighbouring ranges meet at a bone that they share, such
        // as the neck at Nape, so the skin does not tear between them.
        if (section < BirdPlan::Shoulders - 1)
            return {at, bones.trunk, bones.tail, Ramp(BirdPlan::Rump + 1, BirdPlan::Rump - 1, section)};
        if (section < BirdPlan::Nape)
            return {at, bones.trunk, bones.neck, Ramp(BirdPlan::Shoulders - 1, BirdPlan::Nape, section)};
        return {at, bones.neck, bones.head, InverseLerp(BirdPlan::Nape, BirdPlan::Skull, section)};
    };
    figure.Add({shape, patch, {18, 28}, {6, 14}});
}

void AddFace(Figure& figure, const BirdPlan& plan, Bone head)
{
    const auto last = static_cast<float>(plan.bill.size() - 1);
    figure.Add({[&](Vec2 uv) { return SkinPoint{OnLoft(plan.bill, uv.y * last, uv.x), head}; },
                figure.Paint({0, 0, 4, 4}, [&](Vec2 uv) { return plan.billColour(uv.y, Down(uv.x)); }),
                {10, 10},
                {4, 2}});

    const Rect eyePatch = figure.Paint({4, 0, 2, 4}, [&](Vec2 uv) {
        constexpr Color Dark{0.03f, 0.025f, 0.02f, 0.15f};
        // A dark pupil up to 0.35, plain iris from 0.45 to 0.8, then a rim that is 65% dark.
        return Lerp(plan.iris, Dark, Ramp(0.45f, 0.35f, uv.y) + 0.65f * Ramp(0.8f, 0.92f, uv.y));
    });
    const Vec3 centre = OnLoft(plan.body, plan.eye.x, plan.eye.y / 2);
    const Vec3 along = OnLoft(plan.body, plan.eye.x + 0.1f, plan.eye.y / 2) - centre;
    // The cross product of a step along the body and a step down its side points out of the head;
    // swapping the two would turn the eye inwards.
    const Quat outwards =
        LookRotation(normalize(cross(along, OnLoft(plan.body, plan.eye.x, plan.eye.y / 2 + 0.01f) - centre)));
    for (const float side : {-1.0f, 1.0f}) {
        const auto dome = [&](Vec2 uv) {
            // The middle stands out by 0.4 of the eye's radius, and the rim sinks in by 0.05 of
            // it, so that no gap shows.
            const Vec3 point{uv.y * Sine(uv.x), uv.y * Sine(uv.x + 0.25f), 0.45f * (1 - Square(uv.y)) - 0.05f};
            return SkinPoint{OnSide(side, centre + outwards * point * plan.eyeRadius), head};
        };
        figure.Add({dome, eyePatch, {10, 3}, {}, Right * side});
    }
}

void AddWings(Figure& figure, const BirdPlan& plan, const BirdBones& bones, bool upper)
{
    const Rect patch = figure.Paint({upper ? 6.0f : 12.0f, 4, upper ? 6.0f : 4.0f, 12}, [&](Vec2 uv) {
        const float x = Spline(plan.wing, &Rib::x, uv.y * (BirdPlan::Ribs - 1));
        // The share of the span is measured in x and not in ribs, so unevenly spaced ribs do not
        // stretch the pattern.
        return plan.wingPlumage({InverseLerp(plan.wing.front().x, plan.wing.back().x, x), uv.x, upper});
    });
    for (const BirdBones::Side& side : bones.sides) {
        const auto shape = [&](Vec2 uv) -> SkinPoint {
            const float rib = uv.y * (BirdPlan::Ribs - 1);
            const float leading = Spline(plan.wing, &Rib::leading, rib);
            const float chord = leading - Spline(plan.wing, &Rib::trailing, rib);
            // Zero at both edges, where the upper and lower sheets meet, and highest about 0.42 of
            // the way back, where uv.x to the power 0.8 is a half. The underside takes a quarter
            // of the arch, which gives the wing its thickness in between.
            const float arch = std::sin(Pi * std::pow(uv.x, 0.8f)) * chord * WingArch * (upper ? 1 : 0.25f);
            const Vec3 at{Spline(plan.wing, &Rib::x, rib), plan.wingHeight + arch, leading - chord * uv.x};
            // At the tip rib is Ribs - 1; the limit keeps inner + 1 on the last bone, which then
            // has the full weight.
            const int inner = std::min(ToInt(rib), BirdPlan::Ribs - 2);
            return {OnSide(side.sign, at), side.ribs[inner], side.ribs[inner + 1], rib - inner};
        };
        figure.Add({shape, patch, {upper ? 7 : 3, 15}, {upper ? 3 : 1, 5}, upper ? Up : -Up});
    }
}

void AddLeg(Figure& figure, const BirdPlan& plan, const BirdBones::Side& side, Rect patch)
{
    const Vec2 girth = Vec2(0.85f, 1.1f) * plan.legRadius;
    const std::vector<Ring> rings{{Hip, girth * 6.0f},
                                  {mix(Hip, Ankle, 0.45f), girth * 3.2f},
                                  {mix(Hip, Ankle, 0.68f), girth * 1.1f},
                                  {mix(Hip, Ankle, 0.88f), girth},
                                  {Ankle, girth * 1.55f},
                                  {mix(Ankle, Sole, 0.14f), girth * 1.05f},
                                  {mix(Ankle, Sole, 0.8f), girth},
                                  {Sole + Up * 0.001f, girth * 1.5f}};
    const auto shape = [&](Vec2 uv) {
        return SkinPoint{OnSide(side.sign, Tube(rings, Right, uv)), side.thigh, side.shank, Ramp(0.45f, 0.7f, uv.y)};
    };
    figure.Add({shape, patch, {6, 7}, {3, 3}});
}

void AddFoot(Figure& figure, const BirdPlan& plan, const BirdBones::Side& side, Rect patch)
{
    const float thickness = 0.62f * plan.legRadius;
    const auto onFoot = [&](float splay, float out) {
        // The three toes lie at -25, 8 and 41 degrees from straight ahead, before mirroring.
        return Sole + Up * thickness + AngleAxis(8 + ToeSplay * splay, Up) * Forward * (ToeLength * out);
    };
    for (const float splay : {-1.0f, 0.0f, 1.0f}) {
        const std::vector<Ring> rings{{onFoot(splay, -0.05f), Vec2(thickness)},
                                      {onFoot(splay, 0.8f), Vec2(0.75f * thickness)},
                                      {onFoot(splay, 1.08f), Vec2(0)}};
        const auto toe = [&](Vec2 uv) { return SkinPoint{OnSide(side.sign, Tube(rings, Up, uv)), side.foot}; };
        figure.Add({toe, patch, {4, 2}});
    }
    if (!plan.webbed) return;
    const auto web = [&](Vec2 uv) {
        // The web reaches 0.95 of a toe's length along the toes and 0.83 midway between them.
        const float scallop = 0.95f - 0.12f * std::abs(Sine(uv.x));
        return SkinPoint{OnSide(side.sign, onFoot(2 * uv.x - 1, uv.y * scallop)), side.foot};
    };
    figure.Add({web, patch, {4, 1}, {1, 1}, Up});
}

}  // namespace

Model MakeBird(const BirdPlan& plan)
{
    Figure figure;
    const BirdBones bones = AddBones(figure.skeleton, plan);
    AddBody(figure, plan, bones);
    AddFace(figure, plan, bones.head);
    AddWings(figure, plan, bones, true);
    AddWings(figure, plan, bones, false);

    // The top of the leg takes the belly's colour, which gives way to the bare leg's between 0.24
    // and 0.3 of the way down.
    const Color belly = plan.plumage({OnLoft(plan.body, 4, 0.5f), 4, 1});
    const Rect legPatch = figure.Paint({6, 0, 6, 4}, [&](Vec2 uv) {
        return Lerp(belly, plan.legs * (1 + 0.04f * Sine(22 * uv.y)), Ramp(0.24f, 0.3f, uv.y));
    });
    const Rect footPatch = figure.Paint({12, 0, 4, 4}, [&](Vec2 uv) { return plan.legs * Lerp(1, 0.85f, uv.y); });
    for (const BirdBones::Side& side : bones.sides) {
        AddLeg(figure, plan, side, legPatch);
        AddFoot(figure, plan, side, footPatch);
    }
    figure.clips = BirdClips(plan, figure.skeleton, bones);
    return figure.ToModel(plan.name, plan.scale);
}

}  // namespace Quillmarsh::Forge
