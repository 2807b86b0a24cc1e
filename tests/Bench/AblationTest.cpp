/*
 * Takes one picture of a scene with every feature on, then applies one ablation at a time and
 * demands that the picture changes and that undoing it restores the same pixels. Both tests open a
 * studio scene, keep the reference capture in the fixture and pass the Switches of a bench to the
 * shared check. As every undo is compared with that one reference, a switch that leaves something
 * behind is reported under its own name.
 */
#include "Bench/BeachEndlessBench.h"
#include "Bench/LookDevBenchmark.h"
#include "Bench/ShorePath.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookFiles.h"
#include "Support/GameTest.h"

#include <set>

namespace Quillmarsh::Testing {
namespace {

using namespace Bench;

/// A switch that changed nothing would have its feature reported as free. The look's time stands still.
class Ablation : public GameTest {
protected:
    Studio Open(const std::string& scene)
    {
        game.scene = scene;
        game.screen = {320, 148};
        Start();
        const Studio studio = *Studio::Of(scene);
        const LookDev::LookDevProfilePtr look = LookDev::LookFiles::LoadLook("morning");
        look->timeOverride = 1;
        studio.SetUp(look);
        return studio;
    }

    // Call it once the scene is fully arranged and before the first switch, since later captures
    // are compared with this one.
    void TakeAllOn() { _allOn = game.App().Capture(); }

    void ExpectShowsAndIsUndone(Switches switches, int ablate, std::string_view name)
    {
        switches.Ablate(ablate);
        EXPECT_TRUE(game.App().Capture().pixels != _allOn.pixels) << name << " changes nothing";
        switches.Undo();
        EXPECT_TRUE(game.App().Capture().pixels == _allOn.pixels) << name << " is not undone";
    }

private:
    Image _allOn;
};

TEST_F(Ablation, EachChangesThePictureOfTheFixedPatchUntilItIsUndone)
{
    Open("LookDev_T1");
    LookDevBenchmark bench;
    bench.trivialGround = Material::Load("UnlitGround");
    TakeAllOn();

    for (const LookDevBenchmark::Variant& variant : LookDevBenchmark::Ablations)
        ExpectShowsAndIsUndone(bench.SwitchOff(variant.off), variant.ablate, variant.name);
}

TEST_F(Ablation, EachChangesThePictureOfTheEndlessBeachUntilItIsUndone)
{
    // One view that holds all there is: shingle, water out to the horizon, and a shadow.
    const Studio studio = Open("Prototype_Endless");
    SceneObject& eye = studio.rig->Object();
    eye.SetPosition(ShorePath::Wading(0.5f).At(-300));
    studio.rig->Turn({20, 60});
    SceneObject& block = Scene::Create("Block");
    block.SetPose(eye.ToWorld({-2, 0, 4}), NoRotation);
    block.Add<MeshRenderer>(Mesh::Cube(), Material::Create(Shader::Find("Quillmarsh/LookDev/Object")));
    BeachEndlessBench bench;
    bench.trivialGround = Material::Load("UnlitGround");
    TakeAllOn();

    // A walk with nothing switched off and nothing ablated could not change the picture, so that
    // pair counts as tried from the start. The set also skips walks that differ only in path or
    // name and would repeat a pair.
    std::set<std::pair<unsigned, int>> tried{{BeachEndlessBench::Off::None, 0}};
    for (const auto& walks : {bench.Runs(), bench.WadingProfile(), bench.TideProfile()})
        for (const BeachEndlessBench::Walk& walk : walks)
            if (tried.emplace(walk.off, walk.ablate).second)
                ExpectShowsAndIsUndone(bench.SwitchOff(walk.off), walk.ablate, walk.name);
}

}  // namespace
}  // namespace Quillmarsh::Testing
