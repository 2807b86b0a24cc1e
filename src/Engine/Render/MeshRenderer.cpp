/*
 * Picks the mesh that a renderer shows at a given distance, and copies a renderer onto a cloned
 * object.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {

Bounds MeshRenderer::LocalBounds() const
{
    return mesh ? mesh->LocalBounds() : Bounds{};
}

Mesh* MeshRenderer::MeshAt(float metres) const
{
    // Tested first, so a drawDistance at or below farFrom leaves no range in which farMesh is
    // shown.
    if (metres >= drawDistance) return nullptr;
    return metres >= farFrom && farMesh ? farMesh.get() : mesh.get();
}

void MeshRenderer::CloneOnto(SceneObject& twin, const Twins& twins) const
{
    auto& copy = twin.Add<MeshRenderer>(mesh, material);
    copy.block = block;
    copy.castShadows = castShadows;
    copy.receiveShadows = receiveShadows;
    copy.record = record;
    copy.farFrom = farFrom;
    copy.drawDistance = drawDistance;
    copy.farMesh = farMesh;
    copy.skin = skin;
    // The copied list still refers to the source's joints until each is exchanged for its twin.
    for (Ref<SceneObject>& joint : copy.skin.joints)
        joint = twins.Of(joint.Get());
}

}  // namespace Quillmarsh::inline Engine
