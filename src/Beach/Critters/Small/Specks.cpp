/*
 * Lends out renderers from a pool that grows on demand and never shrinks. Each frame needs Begin,
 * then a Draw for each creature, then End.
 */
#include "Beach/Critters/Small/Specks.h"

#include "Beach/Critters/Shore/Props.h"

namespace Quillmarsh::Beach {

void Specks::Draw(SceneObject& parent, const Look& look, Vec3 position, Quat pose, float groundY)
{
    if (_drawn == std::ssize(_renderers))
        _renderers.emplace_back(AddSpeck(parent, _nameOf(_drawn), look.mesh, look.material));
    MeshRenderer& renderer = *_renderers[_drawn++];
    if (renderer.mesh != look.mesh) renderer.mesh = look.mesh;
    if (renderer.material != look.material) renderer.material = look.material;
    SetGroundY(renderer, groundY);

    SceneObject& object = renderer.Object();
    if (!object.ActiveSelf()) object.SetActive(true);
    object.SetPose(position, pose);
    object.SetLocalScale(Vec3(look.size));
}

void Specks::End()
{
    // Those switched on form one unbroken run from the front, so the first that is off ends the
    // search.
    for (std::size_t i = _drawn; i < _renderers.size() && _renderers[i]->Object().ActiveSelf(); ++i)
        _renderers[i]->Object().SetActive(false);
}

}  // namespace Quillmarsh::Beach
