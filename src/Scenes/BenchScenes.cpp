// The scene that runs the device benchmarks, and the three in which they measure.

#include "Beach/Ground/PebbleScatter.h"
#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/Cove.h"
#include "Bench/BeachEndlessBench.h"
#include "Bench/BeachPebbleBench.h"
#include "Bench/LookDevBenchmark.h"
#include "Bench/LookDevTierBench.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookFiles.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

using namespace Bench;
using LookDev::LookFiles::LoadLook;

/// At the top of the swash, so that the view holds dry sand, wet sand and water.
constexpr Vec2 Feet{-2.2f, 0.8f};
/// The look in which the benches compare their variants.
constexpr char ReferenceLook[] = "morning";

LookDevCameraRig& AddRig(const Beach::BeachParams& beach)
{
    SceneObject& object = Scene::Create("Camera");
    object.Add<Camera>().main = true;
    auto& rig = object.Add<LookDevCameraRig>();
    rig.feetPosition = AtHeight(Feet, Beach::BeachFunction::Height(beach, Feet));
    rig.pitchDown = 42;
    rig.yaw = 30;
    return rig;
}

void BuildPatch()
{
    AddStillLook();
    AddGround(Shore::Cove);
    AddStillLife(AddRig(Beach::Cove::Shape).feetPosition);
}

void BuildPebbles()
{
    BuildPatch();
    AddStones(Shore::Cove);
    // The cove is all sand, with next to nothing to measure. So the bench's highest density just fills it.
    Scene::First<Beach::PebbleScatter>()->leastCover = 1.0f / 16;
}

void BuildEndless()
{
    AddStillLook();
    AddGround(Shore::Endless);
    AddStones(Shore::Endless);
    AddRig(Beach::BeachParams::Default());
}

std::vector<LookDevBenchmark::Shot> Shots()
{
    std::vector<LookDevBenchmark::Shot> shots;
    for (const std::string look : {ReferenceLook, "sunset", "night"})
        for (const bool lookUp : {false, true})
            shots.push_back({"LookDev_T1", look, LoadLook(look), lookUp, look == ReferenceLook && !lookUp});
    return shots;
}

void BuildBench()
{
    SceneObject& object = Scene::Create("Bench");
    auto& look = object.Add<LookDevBenchmark>();
    look.shots = Shots();
    look.trivialGround = Material::Load("UnlitGround");

    object.Add<LookDevTierBench>();
    object.Add<BeachPebbleBench>().profile = LoadLook(ReferenceLook);

    auto& endless = object.Add<BeachEndlessBench>();
    endless.profile = LoadLook(ReferenceLook);
    endless.trivialGround = look.trivialGround;
    endless.PrecisionModel = "highp by default";
}

}  // namespace

void DefineBenchScenes()
{
    Scene::Define("Bench", BuildBench);
    Scene::Define("LookDev_T1", BuildPatch);
    Scene::Define("Prototype_Pebbles", BuildPebbles);
    Scene::Define("Prototype_Endless", BuildEndless);
}

}  // namespace Quillmarsh::Scenes
