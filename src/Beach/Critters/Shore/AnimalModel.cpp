#include "Beach/Critters/Shore/AnimalModel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/FindMaterialGenerator.h"

namespace Quillmarsh::Beach {
namespace {

// In the animal's own lengths. On a phone, one length is then about 35 pixels and about 3.
constexpr float FarFrom = 32;
constexpr float SeenTo = 280;
/// Metres. A crab's legs make it look larger than it is long.
constexpr float LeastLength = 0.15f;

void Tune(Material& material)
{
    // Feathers shed water, and a crab is always a little damp.
    material.Set("_WetDarken", 0.95f);
    material.Set("_WetDeepen", 0);
    material.Set("_WetRoughness", 1);
    // Without light through them, wings seen from below would be as brown as the sand that lights them.
    material.Set("_Translucency", 0.22f);
}

MeshRenderer* FindRenderer(const SceneObject& model, std::string_view name)
{
    const SceneObject* object = model.FindBelow(name);
    return object ? object->Get<MeshRenderer>() : nullptr;
}

}  // namespace

Result<AnimalModel> AnimalModel::Load(const std::string& name, SceneObject& parent)
{
    GltfImport import(std::make_unique<LookDev::FindMaterialGenerator>(nullptr, "animal"));
    if (const Result<> loaded = import.LoadPackaged("animals/" + name + ".glb"); !loaded)
        return Failure{loaded.Reason()};

    SceneObject& prefab = parent.AddChild(name);
    prefab.SetActive(false);
    import.InstantiateMainScene(prefab);
    MeshRenderer* near = FindRenderer(prefab, "near");
    MeshRenderer* far = FindRenderer(prefab, "far");
    if (!near || !far) return Failure{"it lacks a near or a far mesh"};

    const float length = std::max(near->LocalBounds().Size().z, LeastLength);
    near->farMesh = far->mesh;
    near->farFrom = FarFrom * length;
    near->drawDistance = SeenTo * length;
    Tune(*near->material);
    far->Object().SetParent(&parent);  // out of the way of copies that are made before it is gone
    far->Object().SetActive(false);
    far->Object().Destroy();

    const AnimationControllerPtr controller = AnimationController::Create(import.Clips());
    prefab.Add<Animator>().SetController(controller);
    return AnimalModel{prefab, controller, near->material};
}

}  // namespace Quillmarsh::Beach
