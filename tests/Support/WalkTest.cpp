/*
 * Builds a beach scene by hand, and gives tests ways to place the walker and to wait for finds.
 * The constructor joins ground, walker and finds to one another, sets the tide and the start of
 * the walk, and only then places the walker, since that reads the beach through the joined parts.
 */
#include "Support/WalkTest.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Walker/WalkBegun.h"

namespace Quillmarsh::Testing {

using namespace Demo;

WalkTest::WalkTest() : EngineTest({800, 400})
{
    Scene::Assemble([this] {
        SceneObject& world = Scene::Create("World");
        auto& ground = world.Add<DemoGround>();
        ground.tiles = world.Add<Beach::GroundTiles>();
        // Switched off, but still the holder of the beach's parameters, which StandAt reads.
        ground.tiles->SetEnabled(false);
        shore = world.Add<ShoreClient>();

        walker = Scene::Create("Walker").Add<DemoPlayer>();
        walker->head = walker->Object().AddChild("Head");
        walker->head->Add<Camera>().nearPlane = 0.05f;
        walker->ground = ground;

        finds = walker->finds = world.Add<DemoFinds>();
        finds->ground = ground;
        finds->player = walker;
        finds->applier = world.Add<LookDev::LookDevProfileApplier>();
        finds->applier->profile = std::make_shared<LookDev::LookDevProfile>();
        finds->library = {"shell_clam_01"};
    });
    // The tide is global, so a test must not inherit the level that an earlier one left.
    Beach::BeachFunction::TideLevel = 0;
    WalkBegun::SetStarted(true);
    StandAt(-75, 6);
}

void WalkTest::LoadFinds()
{
    const auto loading = [](const SceneObject* root) {
        return root->Get<DemoFind>() && !root->Get<DemoFind>()->beachChild;
    };
    // With no finds in the scene the condition below would hold at once, so these frames first
    // give some the time to appear.
    Wait(0.6f);
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::none_of(Scene::Roots(), loading); }));
}

std::vector<DemoFind*> WalkTest::Finds()
{
    std::vector<DemoFind*> shown;
    for (DemoFind& find : Scene::All<DemoFind>())
        shown.push_back(&find);
    return shown;
}

void WalkTest::StandBefore(Vec3 point, float metres)
{
    // The pitch is the angle from the eyes down to the point: eyes 1.5 m up and 1.5 m away give 45
    // degrees.
    walker->Place(point - Forward * metres, 0, std::atan2(walker->eyeHeight, metres) * Rad2Deg);
}

void WalkTest::StandAt(float s, float inland)
{
    walker->Place(AtHeight(PointInland(walker->ground->tiles->beach, s, inland), 0), 20, 30);
}

void WalkTest::Hold(DemoFind& find)
{
    finds->PickUp(find);
    // A failed assertion leaves this function only, and the test that called it goes on.
    ASSERT_TRUE(WaitUntil([this] { return finds->Holding(); }));
}

bool WalkTest::WaitUntilIdle()
{
    return WaitUntil([this] { return !finds->Busy() && !walker->Walking(); });
}

}  // namespace Quillmarsh::Testing
