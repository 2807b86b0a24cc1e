/*
 * Checks how animation tracks are sampled and how an Animator turns clips into the pose of a
 * model's bones. CrossFade starts a state and Advance or a frame step moves the time on. The pose
 * is then read from the bone itself. What a clip does not animate returns to the rest pose, which
 * the fixture makes easy to see with a height of 7. Sample lays a clip over that pose for one
 * frame.
 */
#include "Engine/Animation/Animator.h"

#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

using Property = AnimationClip::Property;

// Rotation keys hold a quaternion in the order x, y, z, w.
Vec4 Yawed(float degrees)
{
    const Quat turn = AngleAxis(degrees, Up);
    return {turn.x, turn.y, turn.z, turn.w};
}

TEST(AnimationTrack, BlendsBetweenUnevenKeysAndHoldsBeyondThem)
{
    // The keys are unevenly spaced, so the right pair has to be searched for. Time 3.1 is halfway
    // from 1.2 to 5, which gives 2 + 0.5 * 38 = 21. Before the first key, and for NaN, the first
    // value holds.
    AnimationClip::Track track{.times = {1, 1.1f, 1.2f, 5}, .values = {Vec4(0), Vec4(1), Vec4(2), Vec4(40)}};
    const std::tuple<float, float, float> cases[] = {
        // time, blended, stepped
        {0, 0, 0}, {1.05f, 0.5f, 0}, {1.15f, 1.5f, 1}, {1.2f, 2, 2}, {3.1f, 21, 2}, {9, 40, 40}, {NAN, 0, 0},
    };
    for (const auto& [time, blended, stepped] : cases) {
        track.stepped = false;
        EXPECT_NEAR(track.At(time).x, blended, 1e-4f) << time;
        track.stepped = true;
        EXPECT_EQ(track.At(time).x, stepped) << time;
    }
}

/// A bone that rests at y = 7. "slide" takes it from x = 0 to 2 in two seconds and leaves its turn alone; "left" and
/// "right" only turn it, to either side of facing backwards.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        // The resting height is set before the animator gets its controller, so the bone is
        // already at rest when the clips arrive.
        bone.SetLocalPosition({0, 7, 0});
        const AnimationClip clips[] = {
            {"slide",
             2,
             {{"bone", Property::Position, false, {0, 2}, {Vec4(0), Vec4(2, 0, 0, 0)}}, {"gone", {}, {}, {0}, {{}}}}},
            {"left", 1, {{"bone", Property::Rotation, false, {0}, {Yawed(-170)}}}},
            {"right", 1, {{"bone", Property::Rotation, false, {0}, {Yawed(170)}}}},
        };
        animator.SetController(AnimationController::Create(clips));
    }

    SceneObject& model = Scene::Create("model");
    SceneObject& bone = model.AddChild("bone");
    Animator& animator = model.Add<Animator>();
};

TEST_F(AnimatorTest, LoopsAtItsSpeedAndIgnoresUnknownStates)
{
    animator.CrossFade("slide", 5);  // the first state begins at once
    animator.CrossFade("no such state", 0);
    animator.speed = 2;
    animator.SetStateSpeed("slide", 1.5f);
    // 60 frames are one second. The two speeds multiply to 3, so the clip has run 3 seconds, or 1
    // second into its second round of 2, where x is 1.
    Step(60);
    EXPECT_TRUE(animator.Playing("slide"));
    EXPECT_TRUE(Near(bone.LocalPosition(), {1, 0, 0}, 1e-3f));
}

TEST_F(AnimatorTest, FadesInFixedTimeAlongTheShorterArcAndBackToRest)
{
    // At speed 0 the clips stand still, yet the fades below go on: they count plain seconds.
    animator.speed = 0;
    animator.CrossFade("left", 0);
    animator.CrossFade("right", 1);
    animator.Advance(0.5f);
    // -170 and 170 degrees are 20 apart across the back, so halfway faces straight backwards.
    // Averaging the angles would give 0 and face forwards.
    EXPECT_TRUE(Near(bone.ForwardAxis(), -Forward));
    EXPECT_TRUE(Near(bone.LocalPosition(), {0, 7, 0}));

    const Quat before = bone.LocalRotation();
    // This fade starts while the last is half done, so it must set out from the mixed pose and not
    // from either clip.
    animator.CrossFade("slide", 1);
    animator.Advance(0.001f);
    EXPECT_LT(AngleBetween(bone.LocalRotation(), before), 1) << "a fade that interrupts another must not jump";
    animator.Advance(1);
    // "slide" has no rotation track, so the bone turns back to its rest. Its position is the
    // clip's first key, as no clip time has passed.
    EXPECT_TRUE(Near(bone.ForwardAxis(), Forward));
    EXPECT_TRUE(Near(bone.LocalPosition(), Vec3(0)));
}

TEST_F(AnimatorTest, ASampleLiesOverThePoseUntilTheNextFrame)
{
    animator.CrossFade("right", 0);
    // Halfway through the two-second clip the bone is at x = 1, y = 0. Half of that over the rest
    // at y = 7 gives (0.5, 3.5).
    animator.Sample("slide", 0.5f, 0.5f);
    EXPECT_TRUE(Near(bone.LocalPosition(), {0.5f, 3.5f, 0}));
    EXPECT_NEAR(YawOf(Flat(bone.ForwardAxis())), 170, 0.01f);
    Step();
    EXPECT_TRUE(Near(bone.LocalPosition(), {0, 7, 0}));
}

TEST_F(AnimatorTest, PosesBetweenUpdateAndLateUpdateAndAClonePosesItsOwnBones)
{
    // Update runs before the animator has posed the bones and LateUpdate after, so the two
    // readings differ within one frame. The clip moves one unit a second, hence 1/60.
    struct Watcher : Component {
        void Update() override { early = Object().LocalPosition().x; }
        void LateUpdate() override { late = Object().LocalPosition().x; }
        float early = -1;
        float late = -1;
    };
    SceneObject& clone = Scene::Clone(model, nullptr);
    const Watcher& watcher = clone.FindBelow("bone")->Add<Watcher>();
    clone.Get<Animator>()->CrossFade("slide", 0);
    Step();
    EXPECT_EQ(watcher.early, 0);
    EXPECT_NEAR(watcher.late, 1 / 60.0f, 1e-5f);
    EXPECT_TRUE(Near(bone.LocalPosition(), {0, 7, 0}));
}

}  // namespace
}  // namespace Quillmarsh::Testing
