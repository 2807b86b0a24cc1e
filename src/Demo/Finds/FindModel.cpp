/*
 * Turns an imported model into a find lying on the beach, and switches its materials between lying
 * and held. `Build` instantiates the scene under a new child and hands it to `ApplyMaterials`,
 * which collects the materials that `Hold` later takes. `Seat` then places the find, with a random
 * tilt drawn for the model's first mesh. `KeepExamineRoom` runs beside all this as a routine that
 * goes on from frame to frame.
 */
#include "Demo/Finds/FindModel.h"

#include "Engine/Core/Random.h"
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Gltf/PacedUpload.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "LookDev/Objects/BeachObjectSeating.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo::FindModel {
namespace {

namespace Seating = LookDev::LookDevObjectSeating;

Quat RandomRestRotation(const SceneObject& model)
{
    using World::BeachObjectSeating::MaxTilt;
    const Mesh* mesh = Seating::FirstMesh(model);
    // Without a mesh there is no shape to rest on, so the model keeps its own orientation.
    if (!mesh) return NoRotation;
    return Seating::RestRotation(*mesh, {Random::Range(-MaxTilt, MaxTilt), Random::Range(-MaxTilt, MaxTilt)});
}

}  // namespace

void ApplyMaterials(SceneObject& child, const Look& look, float groundY, std::vector<MaterialPtr>& materials)
{
    child.ForEachInChildren<MeshRenderer>([&](MeshRenderer& part) {
        // A part that already uses the find shader keeps its material, so a second pass does not
        // make another. If `look.shader` is unset, only parts with no material at all get a new
        // one.
        if (!part.material || (look.shader && part.material->GetShader() != look.shader))
            part.material = LookDev::LookDevObjectMaterials::Create(part.material, look.type, look.shader);
        part.material->Set("_GroundY", groundY);
        part.material->Set("_Rim", look.rim);
        materials.push_back(part.material);
    });
}

SceneObject& Build(const GltfImport& import, SceneObject& parent, std::string child, const Look& look, float groundY,
                   std::vector<MaterialPtr>& materials)
{
    SceneObject& model = parent.AddChild(std::move(child));
    import.InstantiateMainScene(model);
    ApplyMaterials(model, look, groundY, materials);
    return model;
}

void Seat(SceneObject& find, const SceneObject& model, Vec3 point, Vec3 normal, float yaw, const std::string& type,
          float scale)
{
    find.SetActive(true);
    find.SetLocalScale(Vec3(scale));
    const Quat rest = RandomRestRotation(model);
    const float sink = Random::Range(Seating::SinkRange(type));
    Seating::Seat(find, point, normal, yaw, sink, false, rest);
    World::BeachObjectSeating::FitCollider(find);
}

void Hold(std::span<const MaterialPtr> materials, bool held, const std::string& type, float wetness)
{
    for (const MaterialPtr& material : materials)
        LookDev::LookDevObjectMaterials::SetHeld(*material, held, type, wetness);
}

Routine KeepExamineRoom(Path model, std::function<bool()> idle)
{
    Task<std::vector<TextureDesc>> reading = GltfImport::ReadTextureShapes(std::move(model));
    do
        co_await NextFrame();
    while (!reading.Finished());
    // A failed reading becomes an empty list, which ends the routine without preparing anything.
    const std::vector<TextureDesc> shapes = reading.Take().value_or(std::vector<TextureDesc>{});
    if (shapes.empty()) co_return;
    // The first check comes in the same frame as the shapes, later ones a frame apart. The loop
    // has no end of its own, so whatever `idle` refers to must live as long as the routine.
    for (;; co_await NextFrame())
        if (idle()) PacedUpload::Prepare(shapes);
}

}  // namespace Quillmarsh::Demo::FindModel
