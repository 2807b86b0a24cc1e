#include "Beach/Critters/Crabs/CrabPuppet.h"

#include "Engine/Render/Mesh.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Beach {
namespace {

using Property = AnimationClip::Property;
using BurrowMarkTest = Testing::EngineTest;

/// A crab model of one bone, which stands at x = 0 while the crab breathes and at x = 1 while it walks.
class CrabPuppetTest : public Testing::EngineTest {
protected:
    CrabPuppetTest()
    {
        prefab.AddChild("bone");
        prefab.Add<Animator>();
        const AnimationClip clips[] = {
            {"Breath", 1, {{"bone", Property::Position, false, {0}, {Vec4(0)}}}},
            {"WalkLeft", 1, {{"bone", Property::Position, false, {0}, {Vec4(1, 0, 0, 0)}}}},
        };
        controller = AnimationController::Create(clips);
    }

    float BoneX() const { return life.FindBelow("bone")->LocalPosition().x; }

    SceneObject& prefab = Scene::Create("Crab");
    SceneObject& life = Scene::Create("Life");
    AnimationControllerPtr controller;
};

TEST_F(CrabPuppetTest, ACrabThatAppearsFadesIntoBreathingFromWhatItsPuppetLastPlayed)
{
    CrabPuppet puppet(prefab, life, 0.11f, controller, nullptr);
    CrabMind gone(Vec3(0), 1);
    puppet.Begin(gone);
    gone.anim = "WalkLeft";
    puppet.Show(gone, 0);
    life.GetInChildren<Animator>()->Advance(1);
    ASSERT_NEAR(BoneX(), 1, 1e-5f);

    // One whose head start is shorter than the fade of 0.15 s, which it is still in.
    std::uint32_t hash = 1;
    while (CrabMind(Vec3(0), hash).Appear() >= 0.1f)
        ++hash;
    CrabMind crab(Vec3(0), hash);
    const float headStart = CrabMind(crab).Appear();
    puppet.Begin(crab);
    EXPECT_EQ(crab.anim, "Breath");
    EXPECT_NEAR(BoneX(), 1 - headStart / 0.15f, 1e-4f);
}

TEST_F(BurrowMarkTest, IsMappedFromTheMiddleOfItsShaftOutToItsRim)
{
    const MeshPtr mesh = BurrowMark::MakeMesh();
    const MeshData& burrow = mesh->Data();
    ASSERT_EQ(burrow.positions.size(), 1u + 4 * 20);
    for (std::size_t i = 0; i < burrow.positions.size(); ++i) {
        // Ring k of 4 lies at a = k / 4, 0.575 a out along x and 0.5 a along z, and has u = a; the middle has u = 0.
        const Vec3 at = burrow.positions[i];
        EXPECT_NEAR(burrow.uv[i].x, length(Vec2(at.x / 0.575f, at.z / 0.5f)), 1e-5f) << i;
        EXPECT_EQ(burrow.uv[i].y, 0.5f) << i;
    }
}

}  // namespace
}  // namespace Quillmarsh::Beach
