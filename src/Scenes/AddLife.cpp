#include "Beach/Critters/Birds/GroundGulls.h"
#include "Beach/Critters/Birds/Sanderlings.h"
#include "Beach/Critters/Birds/SkyGulls.h"
#include "Beach/Critters/Crabs/GhostCrabs.h"
#include "Beach/Critters/Shore/AnimalModel.h"
#include "Beach/Critters/Signs/BeachSigns.h"
#include "Beach/Critters/Small/BeachHoppers.h"
#include "Beach/Critters/Small/SwashCritters.h"
#include "Beach/Ground/GroundTiles.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

using namespace Beach;

/// The beach goes on without an animal that does not load.
AnimalModel Load(const std::string& name, SceneObject& root)
{
    const Result<AnimalModel> model = AnimalModel::Load(name, root);
    if (!model) Log::Error("[Life] no {}: {}", name, model.Reason());
    return model ? *model : AnimalModel{};
}

/// The find shader, opaque, with what water does to the thing.
MaterialPtr PlainMaterial(float wetDarken, float wetRoughness)
{
    MaterialPtr material = LookDev::FindMaterialGenerator(nullptr, "animal").Make();
    material->Set("_WetDarken", wetDarken);
    material->Set("_WetDeepen", 0);
    material->Set("_WetRoughness", wetRoughness);
    return material;
}

MaterialPtr ShellMaterial()
{
    return PlainMaterial(0.7f, 0.25f);
}

/// For what the waves wash out of the wet sand and leave lying in it: sand clings to its underside, growth lines cross
/// its back, and sun and sand have bleached its colours.
MaterialPtr SwashLifeMaterial()
{
    MaterialPtr material = ShellMaterial();
    material->Set("_SandCling", 0.12f);  // lengths: under a third of a shell's thickness, half a sand crab's depth
    material->Set("_ClingColor", Color{0.58f, 0.52f, 0.44f});
    material->Set("_GrainMap", Texture::Load("maps/shore/grain.png"));
    material->Set("_GrowthLines", 34.0f);
    material->Set("_GrowthRelief", 0.35f);
    material->Set("_Bleach", 0.65f);
    return material;
}

/// The grains of the beach's own sand over what is made of it.
void AddBeachGrain(Material& material)
{
    material.Set("_GrainMap", Texture::Load("maps/shore/grain.png"));
    material.Set("_SandGrain", 1.5f);
}

/// For what is made of sand: grainy, and matt also when wet.
MaterialPtr SandMaterial()
{
    MaterialPtr material = PlainMaterial(0.5f, 1);
    material->Set("_NormalMap", Texture::Load("animals/grain.png"));
    material->Set("_UVTransform", Vec4(5, 1, 0, 0));
    AddBeachGrain(*material);
    return material;
}

/// A crab's burrow: a dark shaft in a ring of crumbly dug sand, which thins out into the beach around it.
MaterialPtr BurrowMaterial()
{
    constexpr float MapTexels = 128;
    MaterialPtr material = PlainMaterial(0.5f, 1);
    material->Set("_BaseMap", Texture::Load("animals/burrow.png"));
    // From the middle of the map's first texel to the middle of its last, so that the shaft and the rim, which meet
    // where it repeats, stay apart.
    material->Set("_UVTransform", Vec4(1 - 1 / MapTexels, 1, 0.5f / MapTexels, 0));
    material->Set("_ContactAO", 0.002f);
    AddBeachGrain(*material);
    material->Set("_Ragged", 0.05f);
    material->Set("_Crumbs", 1.2f);
    material->Set("_MapCover", 1.0f);
    material->Set("_SrcBlend", 5.0f);   // source alpha
    material->Set("_DstBlend", 10.0f);  // one minus source alpha
    return material;
}

template <std::derived_from<ShoreLife> Life>
Life& Add(SceneObject& root, std::string name)
{
    auto& life = root.AddChild(std::move(name)).Add<Life>();
    life.tiles = Scene::First<GroundTiles>();
    life.applier = Scene::First<LookDev::LookDevProfileApplier>();
    // Not the main camera, which is the box's while that shows.
    if (const auto* walker = Scene::First<Demo::WalkerBody>()) life.viewer = walker->head;
    return life;
}

void AddSkyGulls(SceneObject& root, const AnimalModel& gull)
{
    SceneObject& flock = root.AddChild("Gull flock");
    flock.SetActive(false);
    auto& flyer = flock.Add<FlockFlyer>();
    flyer.birdPrefab = gull.prefab;

    auto& sky = Add<SkyGulls>(root, "Sky gulls");
    sky.flockPrefab = flyer;
    sky.gullMaterial = gull.material;
}

void AddGroundBirds(SceneObject& root, const AnimalModel& gull)
{
    auto& gulls = Add<GroundGulls>(root, "Ground gulls");
    gulls.gullPrefab = gull.prefab;
    gulls.gullMaterial = gull.material;

    const AnimalModel sanderling = Load("sanderling", root);
    auto& sanderlings = Add<Sanderlings>(root, "Sanderlings");
    sanderlings.birdPrefab = sanderling.prefab;
    sanderlings.birdMaterial = sanderling.material;
}

GhostCrabs& AddCrabs(SceneObject& root)
{
    const AnimalModel crab = Load("crab", root);
    auto& crabs = Add<GhostCrabs>(root, "Ghost crabs");
    crabs.crabPrefab = crab.prefab;
    crabs.controller = crab.controller;
    crabs.crabMaterial = crab.material;
    if (crab.material) crab.material->Set("_ContactAO", 0.006f);
    crabs.holeMaterial = BurrowMaterial();
    return crabs;
}

}  // namespace

void AddLife(Shore shore)
{
    SceneObject& root = Scene::Create("Life");
    const AnimalModel gull = Load("gull", root);
    AddSkyGulls(root, gull);
    if (shore != Shore::Endless) return;

    AddGroundBirds(root, gull);
    auto& hoppers = Add<BeachHoppers>(root, "Hoppers");
    hoppers.templateMaterial = ShellMaterial();
    hoppers.templateMaterial->Set("_BaseMap", Texture::Load("animals/hopper.png"));
    Add<SwashCritters>(root, "Swash creatures").templateMaterial = SwashLifeMaterial();
    auto& signs = Add<BeachSigns>(root, "Signs");
    signs.templateMaterial = SandMaterial();
    signs.ghostCrabs = AddCrabs(root);
}

}  // namespace Quillmarsh::Scenes
