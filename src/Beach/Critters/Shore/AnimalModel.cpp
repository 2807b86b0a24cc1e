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

/// Feathers shed water, and a crab is always a little damp.
constexpr float WetDarken = 0.92f;
/// Without light through them, wings seen from below would be as brown as the sand that lights them.
constexpr float Translucency = 0.22f;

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

    const float length = near->LocalBounds().Size().z;
    near->farMesh = far->mesh;
    near->farFrom = FarFrom * length;
    near->drawDistance = SeenTo * length;
    near->material->Set("_WetDarken", WetDarken);
    near->material->Set("_Translucency", Translucency);
    far->Object().SetParent(&parent);  // out of the way of copies that are made before it is gone
    far->Object().SetActive(false);
    far->Object().Destroy();

    const AnimationControllerPtr controller = AnimationController::Create(import.Clips());
    prefab.Add<Animator>().SetController(controller);
    return AnimalModel{prefab, controller, near->material};
}

}  // namespace Quillmarsh::Beach
