/*
 * Checks how a find is laid and sunk into the sand, how rays meet its collider, and how it is
 * posed before the eye. The tests share a block with an off-centre origin, so code that takes the
 * origin for the centre gives wrong numbers. Expected values follow from the block's size, the
 * ground height and the view.
 */
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Collider.h"
#include "LookDev/Objects/BeachObjectSeating.h"
#include "LookDev/Objects/LookDevHold.h"
#include "LookDev/Objects/LookDevObjectSeating.h"
#include "Support/EngineTest.h"

namespace Quillmarsh::Testing {
namespace {

using namespace LookDev;
using Seating = EngineTest;

/// A block whose centre is not its origin.
SceneObject& ModelOfSize(Vec3 size)
{
    MeshData block = MeshData::Cube();
    // Moves the centre to a quarter of the size: a side of 0.4 runs from -0.1 to 0.3.
    for (Vec3& corner : block.positions)
        corner = (corner + 0.25f) * size;
    SceneObject& root = Scene::Create("Find");
    root.AddChild("Model").Add<MeshRenderer>(Mesh::Create("Block", block), nullptr);
    return root;
}

TEST_F(Seating, AFindsTypeDecidesHowDeepItSinks)
{
    const std::pair<std::string, Vec2> cases[] = {
        {"coral_2", {0.1f, 0.1f}}, {"Stone", {0.25f, 0.35f}}, {"pumice_1", {0.15f, 0.15f}}, {"_shell", {0.15f, 0.15f}}};
    for (const auto& [asset, range] : cases)
        EXPECT_EQ(LookDevObjectSeating::SinkRange(LookDevObjectSeating::TypeOf(asset)), range) << asset;
}

TEST_F(Seating, LaysAModelOnItsThinnestSideAndSinksAFlatOneFurther)
{
    // The thinnest side decides which axis points up and how high the find lies. Only the first
    // block is thin for its width, 0.006 to 0.04, and its share below ground grows from 0.2 to
    // 0.35: its lowest point is 2 - 0.006 * 0.35 = 1.9979.
    const struct {
        Vec3 size, axisUp;
        float sink, height, shareBelow;
    } cases[] = {
        {{0.006f, 0.04f, 0.04f}, Right, 0.2f, 0.006f, 0.35f},
        {{0.03f, 0.02f, 0.02f}, Forward, 0.3f, 0.02f, 0.3f},
        {{0.03f, 0.02f, 0.03f}, Up, 0.1f, 0.02f, 0.1f},
    };
    for (const auto& [size, axisUp, sink, height, shareBelow] : cases) {
        SceneObject& root = ModelOfSize(size);
        const Quat rest = LookDevObjectSeating::RestRotation(*LookDevObjectSeating::FirstMesh(root));
        LookDevObjectSeating::Seat(root, {5, 2, 7}, Up, 90, sink, false, rest);
        EXPECT_TRUE(Near(root.Rotation() * axisUp, Up));
        EXPECT_NEAR(LookDevObjectSeating::WorldBounds(root).Min().y, 2 - height * shareBelow, 1e-5f);
    }
}

TEST_F(Seating, ARayMeetsTheNearestFittedColliderOfATurnedAndScaledFind)
{
    SceneObject& flat = ModelOfSize({0.04f, 0, 0.4f});
    SceneObject& shapeless = Scene::Create("Shapeless");
    // The turn lays the long side along world x, where doubling makes it run from -0.2 to 0.6.
    // Hence the hit at 0.59 and the miss at 0.61.
    flat.SetLocal({0, 1, 0}, Euler(0, 90, 0), Vec3(2));
    World::BeachObjectSeating::FitCollider(flat);
    World::BeachObjectSeating::FitCollider(shapeless);

    const auto down = [](float x, float z, float reach = 30) {
        const std::optional<RaycastHit> hit = Raycast({{x, 3, z}, -Up}, reach);
        return hit ? hit->distance : -1;
    };
    EXPECT_NEAR(down(0, 0), 1.995f, 1e-5f);  // 5 mm thick at least, and doubled
    EXPECT_NEAR(down(0.59f, 0), 1.995f, 1e-5f);
    EXPECT_EQ(down(0.61f, 0), -1);
    EXPECT_EQ(down(0, 0.1f), -1);
    // The top lies 1.995 below the start, just out of this reach.
    EXPECT_EQ(down(0, 0, 1.9f), -1);
    flat.SetActive(false);
    // With the flat find inactive the ray goes on to the one without a mesh, whose collider
    // reaches 0.03 up. It is round: (0.025, 0.025) is 0.035 from the middle and misses.
    EXPECT_NEAR(down(0, 0), 2.97f, 1e-5f);
    EXPECT_EQ(down(0.025f, 0.025f), -1);
}

TEST_F(Seating, AHeldFindStandsCentredBeforeTheEyeAndFitsItsShareOfANarrowView)
{
    const Vec3 eye{3, 1.7f, 4};
    const Quat view = Euler(30, 50, 0);
    SceneObject& root = ModelOfSize({0.1f, 0.02f, 0.1f});
    const float away = LookDevHold::Pose(root, eye, view, 60, 0.5f, 0.5f, 0.2f);

    // Measured in the eye's own space, where depth is z, so a centred find has its centre straight
    // ahead.
    const Bounds seen = *LookDevObjectSeating::BoundsIn(root, inverse(Trs(eye, view)));
    EXPECT_TRUE(Near(seen.centre, Forward * away));
    // The tangent of half of 60 degrees, times the two halves passed to Pose. The width is taken
    // at the nearest face, which looks largest.
    EXPECT_NEAR(seen.extents.x / seen.Min().z, 0.57735f * 0.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(AngleBetween(root.UpAxis(), view * -Forward), 0.2f * 60, 0.1f);
    // A block of 1 mm would fill its share only some 3.5 mm from the eye; the distance stops at
    // 0.2.
    EXPECT_EQ(LookDevHold::Pose(ModelOfSize(Vec3(0.001f)), eye, view, 60, 0.5f, 0.5f, 0.2f), 0.2f);
}

}  // namespace
}  // namespace Quillmarsh::Testing
