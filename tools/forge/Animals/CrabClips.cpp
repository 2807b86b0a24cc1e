#include "Crab.h"
#include "Curves.h"

namespace Quillmarsh::Forge {
namespace {

constexpr float WalkSpeed = 350;  ///< Millimetres per second at which the feet do not slide.
constexpr float WalkCycle = 0.17f;
constexpr float WalkStance = 0.4f;

/// Poses one crab, a moment at a time; t is the share of the loop that has passed.
struct Choreographer {
    const CrabBones& bones;

    void Breath(Pose& pose, float t) const
    {
        Stand(pose, Euler(1.2f * Sine(t + 0.2f), 0, 0), Up * (0.8f * Sine(t)));
        for (const CrabBones::Side& side : bones.sides) {
            const float lag = side.sign / 7;
            pose.Move(side.eye, Euler(3 * Sine(t + lag), 0, 0));
            Claw(pose, side, 3 * Sine(t + lag), 0, 5 + 5 * Sine(t - lag));
        }
    }

    /// It rises on its toes, turns one way and the other, and flicks each eye down to wipe it.
    void Look(Pose& pose, float t) const
    {
        const float risen = Holds({{0.04f, 1}, {0.86f, 0}}, 0.1f, t);
        const float turn = Holds({{0.16f, 14}, {0.44f, -14}, {0.72f, 0}}, 0.08f, t);
        Stand(pose, Euler(-7 * risen, turn, 0), Up * (5 * risen));
        for (const CrabBones::Side& side : bones.sides) {
            const float wipe = Bump(side.sign > 0 ? 0.34f : 0.62f, 0.05f, t);
            pose.Move(side.eye, Euler(0, 0, side.sign * (8 * risen - 65 * wipe)));
            Claw(pose, side, 8 * risen, 0, 14 * risen);
        }
    }

    /// The claws take turns to pinch up sand and bring it to the mouth.
    void Eat(Pose& pose, float t) const
    {
        Stand(pose, Euler(9, 0, 2 * Sine(t)), Up * (-2 + 0.4f * Sine(2 * t)));
        for (const CrabBones::Side& side : bones.sides) {
            const float turn = Fract(t + side.sign / 4);
            const float down = Bump(0.22f, 0.22f, turn);
            const float atMouth = Bump(0.66f, 0.3f, turn);
            const float raised = (side.sign > 0 ? 18 : 6) + 6 * atMouth - (side.sign > 0 ? 11 : 16) * down;
            Claw(pose, side, raised, atMouth, 28 * Bump(0.12f, 0.12f, turn));
        }
    }

    /// Neighbouring legs are half a cycle apart, so it is always on four.
    void Walk(float direction, Pose& pose, float t) const
    {
        constexpr float Reach = WalkSpeed * WalkCycle * WalkStance / 2;
        pose.Move(bones.shell, Euler(0, 0, direction * -3 + Sine(t)), Up * (2 + 0.5f * Sine(2 * t)));
        for (const CrabBones::Side& side : bones.sides) {
            for (int i = 0; const CrabBones::Leg& leg : side.legs) {
                const Vec2 step = Footfall(t + 0.47f * i++ + side.sign / 4, WalkStance);
                const Vec3 shift{direction * Reach * step.x - 4 * side.sign, 6 * step.y, 0};
                pose.Reach(leg.upper, leg.lower, leg.tip, leg.tip + shift);
            }
            Claw(pose, side, 10, 0.2f, 0);
        }
    }

    /// Moves the shell over feet that stay where they are.
    void Stand(Pose& pose, Quat turn, Vec3 shift) const
    {
        pose.Move(bones.shell, turn, shift);
        for (const CrabBones::Side& side : bones.sides)
            for (const CrabBones::Leg& leg : side.legs)
                pose.Reach(leg.upper, leg.lower, leg.tip, leg.tip);
    }

    /// `raised` and `open` are degrees; `toMouth` runs from 0 to 1.
    static void Claw(Pose& pose, const CrabBones::Side& side, float raised, float toMouth, float open)
    {
        pose.Move(side.arm, Euler(-raised, side.sign * 12 * toMouth, 0));
        pose.Move(side.hand, Euler(0, side.sign * -42 * toMouth, side.sign * -24 * toMouth));
        pose.Move(side.finger, Euler(0, 0, side.sign * -open));
    }
};

}  // namespace

std::vector<AnimationClip> CrabClips(const Skeleton& skeleton, const CrabBones& bones)
{
    const Choreographer crab{bones};
    return {BakeLoop(skeleton, "Breath", 2, 24, std::bind_front(&Choreographer::Breath, crab)),
            BakeLoop(skeleton, "Look", 4, 96, std::bind_front(&Choreographer::Look, crab)),
            BakeLoop(skeleton, "Eat", 1.3f, 40, std::bind_front(&Choreographer::Eat, crab)),
            BakeLoop(skeleton, "WalkLeft", WalkCycle, 20, std::bind_front(&Choreographer::Walk, crab, -1.0f)),
            BakeLoop(skeleton, "WalkRight", WalkCycle, 20, std::bind_front(&Choreographer::Walk, crab, 1.0f))};
}

}  // namespace Quillmarsh::Forge
