/*
 * Small operations on a find's record: where to tap it, how strongly its rim shows, and how it
 * leaves the scene.
 */
#include "Demo/Finds/DemoFind.h"

#include "Engine/Render/Material.h"
#include "Engine/Scene/Collider.h"

namespace Quillmarsh::Demo {

Vec3 DemoFind::TapCentre() const
{
    const auto* collider = Object().Get<Collider>();
    return collider ? collider->WorldBounds().centre : Position();
}

void DemoFind::SetRim(float strength) const
{
    for (const MaterialPtr& material : materials)
        material->Set("_Rim", strength);
}

void DemoFind::Discard()
{
    // Set first, so `Exists` already says no while the object waits to be destroyed.
    _discarded = true;
    if (glow) glow->Destroy();
    Object().SetActive(false);
    Object().Destroy();
}

std::string_view SecondWord(std::string_view asset)
{
    // In "shell_round" the gap is at 5, leaving "round". The result points into the caller's
    // characters.
    const std::size_t gap = asset.find('_');
    if (gap == std::string_view::npos) return "";
    asset.remove_prefix(gap + 1);
    return asset.substr(0, asset.find('_'));
}

}  // namespace Quillmarsh::Demo
