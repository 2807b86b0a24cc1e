#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {

Bounds MeshRenderer::LocalBounds() const
{
    return mesh ? mesh->LocalBounds() : Bounds{};
}

void MeshRenderer::CloneOnto(SceneObject& twin, const Twins& twins) const
{
    auto& copy = twin.Add<MeshRenderer>(mesh, material);
    copy.block = block;
    copy.castShadows = castShadows;
    copy.receiveShadows = receiveShadows;
    copy.skin = skin;
    for (Ref<SceneObject>& joint : copy.skin.joints)
        joint = twins.Of(joint.Get());
}

}  // namespace Quillmarsh::inline Engine
