/*
 * Builds the light, the passing day and the horizon. AddLight makes the look applier that AddDay's
 * clock, sun path and weather share, and that other steps look up in the scene. AddStillLook
 * leaves the Day object out. WireSunArc is a separate, later step because the walker and the finds
 * it connects do not exist while the look is being built.
 */
#include "Beach/Scenery/EndlessShips.h"
#include "Beach/Scenery/EndlessSkyline.h"
#include "Demo/Day/DemoClock.h"
#include "Demo/Day/DemoSunPath.h"
#include "Demo/Day/DemoWeather.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookFiles.h"
#include "LookDev/Look/SkyCube.h"
#include "LookDev/Look/Weather.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

using namespace LookDev;

/// The visible clouds come from the cube too, and want more texels than reflections do.
constexpr int SkyCubeSize = 512;

/// Heather, rough pasture, dune grass and bare rock, for the skyline's four layers.
constexpr Color LandColours[] = {
    {0.34f, 0.32f, 0.27f}, {0.38f, 0.38f, 0.24f}, {0.42f, 0.41f, 0.28f}, {0.3f, 0.28f, 0.26f}};

LookDevProfileApplier& AddLight()
{
    SceneObject& look = Scene::Create("Look");
    auto& applier = look.Add<LookDevProfileApplier>();
    applier.profile = LookFiles::LoadLook("noon");
    applier.sun = Scene::Create("Sun").Add<DirectionalLight>();
    applier.skyMaterial = Material::Load("sky");

    look.Add<SkyCube>().size = SkyCubeSize;
    return applier;
}

void AddDay(LookDevProfileApplier& applier, Shore shore)
{
    SceneObject& day = Scene::Create("Day");
    auto& clock = day.Add<Demo::DemoClock>();
    clock.applier = applier;
    clock.cycle = LookFiles::LoadCycle("day");
    // True on the endless shore, false in the cove.
    clock.useWorldClock = shore == Shore::Endless;

    day.Add<Demo::DemoSunPath>().applier = applier;

    auto& weather = day.Add<Demo::DemoWeather>();
    weather.applier = applier;
    weather.rainShader = Shader::Find("Quillmarsh/Beach/RainStreak");
}

void AddHorizon()
{
    SceneObject& horizon = Scene::Create("Horizon");
    auto& skyline = horizon.Add<Beach::EndlessSkyline>();
    // The table's length drives the loop, so the skyline needs a layer for each colour: four
    // entries fill layers 0 to 3.
    for (std::size_t i = 0; i < std::size(LandColours); ++i)
        skyline.layers[i].colour = LandColours[i];
    horizon.Add<Beach::EndlessShips>();
}

}  // namespace

void AddLook(Shore shore)
{
    AddDay(AddLight(), shore);
    AddHorizon();
}

void AddStillLook()
{
    AddLight();
    AddHorizon();
}

void WireSunArc()
{
    // Dereferenced unchecked, so AddLook must have run first. After AddStillLook there is no sun
    // path to find.
    Demo::DemoSunPath& arc = *Scene::First<Demo::DemoSunPath>();
    arc.player = Scene::First<Demo::WalkerBody>();
    arc.finds = Scene::First<Demo::DemoFinds>();
}

}  // namespace Quillmarsh::Scenes
