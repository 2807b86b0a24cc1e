#include "Beach/Scenery/WaveRibbons.h"

#include "Beach/Model/BeachFunction.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/PropertyBlock.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Beach {

MeshPtr WaveRibbons::MakeMesh() const
{
    constexpr float Anywhere = 50000;
    MeshPtr mesh = Mesh::Create("WaveRibbon", Build());
    mesh->SetLocalBounds({Vec3(0), Vec3(Anywhere)});
    return mesh;
}

void WaveRibbons::BeforeCamera(Camera& camera)
{
    if (!material || !Shows(camera)) return;
    const Vec3 eye = camera.Object().Position();
    const float origin = Snap(BeachFunction::AlongShore(Flat(eye)), alongStep);
    ShaderGlobals().Set("_WR_Origin", Vec4(origin, length / 2, LookDev::Weather::Surf(), 1));
    material->Set("_Strip", Vec3(behind + Crest, ahead - Crest, Crest));

    DrawCall call = CallFor(camera, material);
    call.instances = Waves;
    call.worldBounds = Bounds{eye, Vec3(length)};
    call.receiveShadows = false;
    Graphics::Submit(std::move(call));
}

void WaveRibbons::OnDisable()
{
    ShaderGlobals().Set("_WR_Origin", Vec4(0));
    CameraScenery::OnDisable();
}

}  // namespace Quillmarsh::Beach
