#include "BirdPlan.h"

namespace Quillmarsh::Forge {
namespace {

constexpr int Ribs = BirdPlan::Ribs;
constexpr float StrideLength = 0.235f;  ///< The ground that one cycle of "stride" covers.

/// Where a rib of the right wing is, how it is turned and how it is stretched.
struct RibPose {
    Vec3 centre;
    Quat rotation;
    Vec3 scale{1};
};

using WingPose = std::array<RibPose, Ribs>;

/// A rib laid from one point to another, arching through a third.
struct Drape {
    Vec3 leading;
    Vec3 crest;
    Vec3 trailing;

    Vec3 Centre() const { return (leading + trailing) / 2.0f; }
};

/// A folded wing points backwards, with its leading edge along the flank and its trailing edge on the back. Its root
/// and most of the trailing edge are sunk in the body's feathers; its tip lies over the tail.
std::array<Drape, Ribs> FoldedRibs(const BirdPlan& plan)
{
    const auto onBody = [&](float section, Vec2 down, Vec3 lifts) {
        const Vec3 middle = (OnLoft(plan.body, section, 0) + OnLoft(plan.body, section, 0.5f)) / 2.0f;
        const auto lifted = [&](float share, float lift) {
            const Vec3 skin = OnLoft(plan.body, section, share / 2);
            return skin + normalize(skin - middle) * lift;
        };
        return Drape{lifted(down.x, lifts.x), lifted((down.x + down.y) / 2, lifts.y), lifted(down.y, lifts.z)};
    };
    const auto overTail = [](Vec3 top, Vec2 size) {
        const Vec3 lower = top + Vec3(size.x, -size.y, 0);
        return Drape{lower, (top + lower) / 2.0f + Vec3(size.y, size.x, 0) * WingArch, top};
    };
    const Vec3 tail = OnLoft(plan.body, 0, 0);
    return {onBody(6.3f, {0.5f, 0.25f}, {-0.008f, -0.006f, -0.008f}),
            onBody(5.1f, {0.62f, 0.1f}, {0.002f, 0.007f, -0.006f}),
            onBody(3.8f, {0.6f, 0.06f}, {0.005f, 0.011f, -0.004f}),
            onBody(2.4f, {0.52f, 0.03f}, {0.008f, 0.014f, 0.008f}),
            overTail(OnLoft(plan.body, 1, 0) + Vec3(0.004f, 0.028f, 0), {0.02f, 0.028f}),
            overTail(tail + Vec3(0, 0.028f, -plan.foldedOverhang), {0.003f, 0.005f})};
}

WingPose Folded(const BirdPlan& plan)
{
    const std::array<Drape, Ribs> drapes = FoldedRibs(plan);
    WingPose wing;
    for (int i = 0; i < Ribs; ++i) {
        const Drape& drape = drapes[i];
        const int before = std::max(i - 1, 0);
        const int after = std::min(i + 1, Ribs - 1);
        const Vec3 span = drapes[after].Centre() - drapes[before].Centre();
        const Vec3 chord = drape.leading - drape.trailing;
        const Vec3 outwards = normalize(cross(chord, span));
        const float spreadChord = plan.wing[i].leading - plan.wing[i].trailing;
        wing[i] = {drape.Centre(),
                   LookRotation(chord, outwards),
                   {length(span) / (plan.wing[after].x - plan.wing[before].x),
                    dot(drape.crest - drape.Centre(), outwards) / (WingArch * spreadChord),
                    length(chord) / spreadChord}};
    }
    return wing;
}

/// How a spread wing is held, in degrees, somewhere along its span.
struct Set {
    float raised;
    float swept = 0;    ///< Backwards.
    float twisted = 0;  ///< Leading edge down.
};

WingPose Spread(const BirdPlan& plan, const std::function<Set(float span)>& setAt)
{
    WingPose wing;
    Vec3 shift{0};
    for (int i = 0; i < Ribs; ++i) {
        const Rib& rib = plan.wing[i];
        if (i > 0) {
            const Set between = setAt((i - 0.5f) / (Ribs - 1));
            const Vec3 step = Right * (rib.x - plan.wing[i - 1].x);
            shift += AngleAxis(between.raised, Forward) * AngleAxis(between.swept, Up) * step - step;
        }
        const Set here = setAt(static_cast<float>(i) / (Ribs - 1));
        wing[i] = {Vec3(rib.x, plan.wingHeight, (rib.leading + rib.trailing) / 2) + shift,
                   AngleAxis(here.raised, Forward) * Euler(here.twisted, here.swept / 2, 0)};
    }
    return wing;
}

/// Poses one bird, a moment at a time; t is the share of the loop that has passed.
struct Choreographer {
    const BirdPlan& plan;
    const Skeleton& skeleton;
    const BirdBones& bones;

    void Idle(Pose& pose, float t) const
    {
        const float gaze = Holds({{0.1f, 38}, {0.24f, 12}, {0.42f, -42}, {0.6f, -24}, {0.74f, 0}}, 0.035f, t);
        const float nod = Holds({{0.24f, 9}, {0.42f, -4}, {0.6f, 12}, {0.74f, 0}}, 0.035f, t);
        const float hunch = Holds({{0.24f, -0.008f}, {0.42f, 0.003f}, {0.74f, -0.01f}, {0.94f, 0}}, 0.05f, t);
        pose.Move(bones.trunk, Euler(0.7f * Sine(t), 0, 0.9f * Sine(t + 0.3f)), Up * (0.0012f * Sine(3 * t)));
        pose.Move(bones.neck, Euler(nod / 3, gaze / 3, 0), Up * (hunch / 2));
        pose.Move(bones.head, Euler(nod, gaze, 0), Up * hunch);
        pose.Move(bones.tail, Euler(0, 9 * Bump(0.86f, 0.05f, t) * Sine(24 * t), 0));
        SetWings(pose, Folded(plan));
    }

    void Stride(Pose& pose, float t) const
    {
        constexpr float Stance = 0.5f;
        for (const BirdBones::Side& side : bones.sides) {
            const Vec2 step = Footfall(t + side.sign / 4, Stance);
            SetLeg(pose, side, Vec3(0, 0.028f * step.y, step.x * StrideLength * Stance / 2), 28 * step.y);
        }
    }

    void Flap(Pose& pose, float t) const
    {
        // The stroke runs out along the wing like a wave, and on its way up the hand is drawn in.
        SetWings(pose, Spread(plan, [&](float span) {
                     const float stroke = t - 0.2f * span;
                     const float rising = Sine(stroke + 0.25f);
                     const float hand = Ramp(0.3f, 0.6f, span);
                     return Set{17 - 17 * hand + (32 + 6 * span) * Sine(stroke), hand * (10 + 15 * rising),
                                -12 * span * rising};
                 }));
        pose.Move(bones.trunk, NoRotation, Up * (-0.008f * Sine(t - 0.05f)));
        Airborne(pose, Up * (0.006f * Sine(t - 0.05f)));
        pose.Move(bones.tail, Euler(3 * Sine(t), 0, 0));
    }

    void Soar(Pose& pose, float t) const
    {
        SetWings(pose, Spread(plan, [&](float span) {
                     const float hand = Ramp(0.3f, 0.55f, span);
                     return Set{13 - 26 * hand + 2.5f * Sine(2 * t - 0.2f * span), hand * (9 + 3 * Sine(t)) - 4};
                 }));
        pose.Move(bones.trunk, Euler(0, 0, 2.5f * Sine(t)));
        Airborne(pose, Vec3(0));
        pose.Move(bones.tail, Euler(0, 0, -9 * Sine(t + 0.1f)));
    }

    /// The neck is drawn in and the head carried ahead of the body; the feet trail under the spread tail.
    void Airborne(Pose& pose, Vec3 headShift) const
    {
        pose.Move(bones.neck, Euler(42, 0, 0), plan.headInFlight * Vec3(0, 0.52f, 0.4f));
        pose.Move(bones.head, Euler(12, 0, 0), plan.headInFlight + headShift);
        pose.Scale(bones.tail, {1.4f, 1, 1});
        for (const BirdBones::Side& side : bones.sides) {
            pose.Move(side.thigh, NoRotation, {0, 0.015f, -0.01f});
            SetLeg(pose, side, {-0.012f * side.sign, 0.142f, -0.14f}, 195);
            pose.Scale(side.foot, {0.3f, 1, 0.9f});
        }
    }

    void SetLeg(Pose& pose, const BirdBones::Side& side, Vec3 footShift, float toesDown) const
    {
        pose.Reach(side.thigh, side.shank, skeleton.At(side.foot), skeleton.At(side.foot) + footShift);
        pose.Aim(side.foot, Euler(toesDown, 0, 0));
    }

    void SetWings(Pose& pose, const WingPose& right) const
    {
        for (const BirdBones::Side& side : bones.sides) {
            for (int i = 0; i < Ribs; ++i) {
                const Quat turn = right[i].rotation;
                pose.Move(side.ribs[i], Quat(turn.w, turn.x, side.sign * turn.y, side.sign * turn.z),
                          OnSide(side.sign, right[i].centre) - skeleton.At(side.ribs[i]));
                pose.Scale(side.ribs[i], right[i].scale);
            }
        }
    }
};

}  // namespace

std::vector<AnimationClip> BirdClips(const BirdPlan& plan, const Skeleton& skeleton, const BirdBones& bones)
{
    const Choreographer bird{plan, skeleton, bones};
    return {BakeLoop(skeleton, "idle", 8, 192, std::bind_front(&Choreographer::Idle, bird)),
            BakeLoop(skeleton, "stride", 0.5f, 24, std::bind_front(&Choreographer::Stride, bird)),
            BakeLoop(skeleton, "flap", plan.wingbeat, 24, std::bind_front(&Choreographer::Flap, bird)),
            BakeLoop(skeleton, "soar", 4, 32, std::bind_front(&Choreographer::Soar, bird))};
}

}  // namespace Quillmarsh::Forge
