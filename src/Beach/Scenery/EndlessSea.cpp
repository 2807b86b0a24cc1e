/*
 * Publishes the settings of the shallow water as shader globals for each camera, then submits the
 * sea plane, moved along the shore with that camera. The globals are set before the early return,
 * so they are current even when no plane is drawn.
 */
#include "Beach/Scenery/EndlessSea.h"

#include "Beach/Model/BeachFunction.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/PropertyBlock.h"

namespace Quillmarsh::Beach {

MeshPtr EndlessSea::MakeMesh() const
{
    MeshPtr mesh = Mesh::Create("EndlessSea", Build());
    mesh->SetLocalBounds({Vec3(0), Vec3(std::max(farOffset, halfLength))});
    return mesh;
}

void EndlessSea::BeforeCamera(Camera& camera)
{
    ShaderGlobals().Set("_LD_WaterDeep", Vec4(clearAbsorb, turbidDepth));
    ShaderGlobals().Set("_LD_Bore", Vec4(boreFraction, boreDistance, 1, 0));
    if (!material || !drawPlane || !Shows(camera)) return;

    const float s = BeachFunction::AlongShore(Flat(camera.Object().Position()));
    DrawCall call = CallFor(camera, material);
    call.matrix = Trs(AtHeight(BeachFunction::Along * Snap(s, snap), 0));
    call.receiveShadows = false;
    Graphics::Submit(std::move(call));
}

void EndlessSea::OnDisable()
{
    // Shader globals outlive the component, so they are zeroed here by hand.
    ShaderGlobals().Set("_LD_WaterDeep", Vec4(0));
    ShaderGlobals().Set("_LD_Bore", Vec4(0));
    CameraScenery::OnDisable();
}

}  // namespace Quillmarsh::Beach
