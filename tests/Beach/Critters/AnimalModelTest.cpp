/*
 * Checks the animal models by working out on the CPU where their skinned vertices end up, and
 * measuring the resulting shape. The first test samples clips directly on the loaded model. The
 * others drive a gull through its rig, by playing clips or by showing it a stance, let frames pass
 * so that fades can run, and then look at its height, its span or the path of a foot. Tolerances
 * for shape mostly scale with the animal's size or length, so one limit serves a crab and a gull
 * alike.
 */
#include "Beach/Critters/Shore/AnimalModel.h"

#include "Beach/Critters/Birds/BirdRig.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Beach {
namespace {

/// Where the GPU will put the vertices of a model's near mesh.
std::vector<Vec3> SkinOf(const SceneObject& model)
{
    const MeshRenderer& renderer = *model.GetInChildren<MeshRenderer>();
    const MeshData& mesh = renderer.mesh->Data();
    std::vector<Vec3> points(mesh.positions.size(), Vec3(0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (int slot = 0; slot < 4; ++slot) {
            const int joint = mesh.joints[i][slot];
            // The inverse bind matrix takes the vertex from the mesh into the joint's own space,
            // and the joint's present pose takes it from there into the world. The four results
            // are blended by weight, so a slot of weight 0 adds nothing and the weights must sum
            // to 1 for the point to lie right.
            const Vec3 onJoint = TransformPoint(renderer.skin.inverseBind[joint], mesh.positions[i]);
            points[i] += renderer.skin.joints[joint]->ToWorld(onJoint) * mesh.weights[i][slot];
        }
    }
    return points;
}

class AnimalModelTest : public Testing::EngineTest {
protected:
    SceneObject& Load(const std::string& name)
    {
        const Result<AnimalModel> model = AnimalModel::Load(name, root);
        // An `ASSERT` returns without a value and cannot stand in a method that gives back a
        // reference. The exception ends the test with the reason instead.
        if (!model) throw std::runtime_error(model.Reason());
        return *model->prefab;
    }

    SceneObject& root = Scene::Create("Life");
};

TEST_F(AnimalModelTest, EveryClipLoopsWithoutASnapAndThoseOnTheGroundStayOnIt)
{
    const std::tuple<const char*, const char*, bool> clips[] = {
        {"gull", "idle", true},     {"gull", "stride", true},     {"gull", "flap", false},
        {"gull", "soar", false},    {"sanderling", "idle", true}, {"sanderling", "flap", false},
        {"crab", "Breath", true},   {"crab", "Look", true},       {"crab", "Eat", true},
        {"crab", "WalkLeft", true}, {"crab", "WalkRight", true},
    };
    for (const auto& [animal, clip, grounded] : clips) {
        SCOPED_TRACE(std::string(animal) + " " + clip);
        const SceneObject& model = Load(animal);
        Animator& animator = *model.Get<Animator>();
        ASSERT_TRUE(animator.Has(clip));
        // The diagonal of the model's bounds, against which the limits below are set: the lowest
        // point may stray 1.2% of it from the ground, and a vertex may move 6% of it in one step.
        const float size = length(Bounds::Around(SkinOf(model)).Size());
        std::vector<Vec3> last;
        for (int step = 0; step <= 100; ++step) {
            animator.Sample(clip, step / 100.0f);
            const std::vector<Vec3> now = SkinOf(model);
            if (grounded) ASSERT_NEAR(Bounds::Around(now).Min().y, 0, 0.012f * size) << step;
            // `last` is empty at step 0, so the comparison starts with the second sample.
            for (std::size_t i = 0; i < last.size(); ++i)
                ASSERT_LT(distance(now[i], last[i]), 0.06f * size) << step;
            last = now;
        }
    }
}

TEST_F(AnimalModelTest, ARigStandsOnItsFeetAtItsLengthWithFoldedWingsAndSpreadsThemToFly)
{
    for (const float length : {0.58f, 0.2f}) {
        BirdRig rig(Load("gull"), root, length, nullptr, Colors::White);
        EXPECT_NEAR(rig.Bounds().Size().z, length, 1e-4f);

        // The bird is posed on ground at height 2. Pitching it by 8 degrees must not lift its feet
        // or sink them by more than 2% of its length, which is 1.2 cm at 0.58 m.
        for (const float pitch : {0.0f, 8.0f}) {
            rig.Pose({3, 2, 1}, 0, pitch, 2, true);
            const Bounds standing = Bounds::Around(SkinOf(rig.Root()));
            EXPECT_NEAR(standing.Min().y, 2, 0.02f * length);
            EXPECT_LT(standing.Size().x, 0.35f * length);
        }
        rig.Play("soar", 1, 0.4f);
        // Longer than the 0.4 s given to `Play`, so the wings are measured once they are fully
        // spread. For the larger gull the width must grow from under 0.20 m to over 1.28 m.
        Wait(0.5f);
        EXPECT_GT(Bounds::Around(SkinOf(rig.Root())).Size().x, 2.2f * length);
    }
}

TEST_F(AnimalModelTest, ARigSwitchedOnAgainKeepsItsClipUntilItsOwnerPlaysAnother)
{
    constexpr float Length = 0.58f;
    BirdRig rig(Load("gull"), root, Length, nullptr, Colors::White);
    // Measures the width across the wings afresh at each call, since the pose changes between
    // them.
    const auto span = [&] { return Bounds::Around(SkinOf(rig.Root())).Size().x; };
    rig.Play("soar", 1, 0);
    Wait(0.2f);
    rig.SetActive(false);
    Wait(0.2f);
    rig.SetActive(true);
    Wait(0.2f);
    EXPECT_GT(span(), 2.2f * Length) << "still soaring";

    rig.Play("idle", 1, 0.25f);
    Wait(0.5f);
    EXPECT_LT(span(), 0.35f * Length);
}

TEST_F(AnimalModelTest, ALandingBirdLetsDownItsLegsAndThenStepsWithoutSliding)
{
    BirdRig rig(Load("gull"), root, 0.58f, nullptr, Colors::White);
    const Transform& trunk = *rig.Root().FindBelow("trunk");
    const Transform& foot = *rig.Root().FindBelow("left foot");
    // Taken before a stance is shown, while the rig still stands as it was made; the landing below
    // is held against it.
    const float standingHeight = trunk.Position().y;
    rig.Show({.clip = "flap", .fade = 0});
    for (int frame = 0; frame < 30; ++frame, Step()) {
        // The default stance follows a flap that was set without a fade. While the legs come down
        // over 30 frames, the trunk must stay within 1.5 cm of its standing height.
        rig.Show({});
        ASSERT_NEAR(trunk.Position().y, standingHeight, 0.015f);
    }

    int framesPlanted = 0;
    Vec3 footWas{0};
    for (int frame = 0; frame < 120; ++frame, Step()) {
        rig.Show({.pos = Forward * (0.55f * frame / 60)});
        // The bird moves on by 0.55 / 60 m, about 9 mm, in a frame, so a foot that moves less than
        // 1 mm is planted. Of the 120 frames a foot should stand for about 60, and more than 36
        // must be found.
        framesPlanted += distance(std::exchange(footWas, foot.Position()), foot.Position()) < 0.001f;
    }
    EXPECT_GT(framesPlanted, 36) << "a foot stands for most of its half of the time";
}

}  // namespace
}  // namespace Quillmarsh::Beach
