/*
 * Sets up renderers, bounds and meshes for the animals and their traces. The helpers keep no state
 * of their own.
 */
#include "Beach/Critters/Shore/Props.h"

#include "Engine/Render/Mesh.h"

namespace Quillmarsh::Beach {

void SetGroundY(MeshRenderer& renderer, float y)
{
    renderer.record = {y, 1, 0, 0};
}

MeshRenderer& AddSpeck(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material)
{
    MeshRenderer& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castShadows = false;
    return renderer;
}

void DressModel(const SceneObject& model, const MaterialPtr& material, bool castShadows)
{
    model.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        // With a null material each renderer keeps its own, but the shadow setting still applies.
        if (material) renderer.material = material;
        renderer.castShadows = castShadows;
    });
}

Bounds ModelBounds(const SceneObject& model)
{
    // Starts without a box, because enclosing from a default one could stretch the result to a
    // place where the model has nothing.
    std::optional<Bounds> all;
    model.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (all)
            all->Enclose(renderer.WorldBounds());
        else
            all = renderer.WorldBounds();
    });
    return all.value_or(Bounds{model.Position()});
}

MeshPtr SmoothMesh(std::string name, MeshData data)
{
    // Normals come first, since tangents are fitted to them. `data` is the caller's copy or a
    // moved value, so changing it here is harmless to the source.
    data.RecalculateNormals();
    data.RecalculateTangents();
    return Mesh::Create(std::move(name), std::move(data));
}

}  // namespace Quillmarsh::Beach
