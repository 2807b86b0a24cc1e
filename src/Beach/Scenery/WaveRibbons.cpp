/*
 * Draws the breakers for each camera as one instanced call of a single flat strip. `OnEnable`
 * copies the strip's settings into `_built`, and the mesh and the measures sent to the shaders are
 * taken from that copy, so a setting changed later cannot set them at odds.
 */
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
    // The shader moves the vertices far from where the flat mesh has them, so bounds taken from
    // the mesh would be wrong.
    constexpr float Anywhere = 50000;
    MeshPtr mesh = Mesh::Create("WaveRibbon", _built.Build());
    mesh->SetLocalBounds({Vec3(0), Vec3(Anywhere)});
    return mesh;
}

void WaveRibbons::BeforeCamera(Camera& camera)
{
    if (!material || !Shows(camera)) return;
    const Vec3 eye = camera.Object().Position();
    // Moving in whole vertex steps, 0.5 m by default, keeps the vertices on the same points of the
    // shore while the eye glides.
    const float origin = Snap(BeachFunction::AlongShore(Flat(eye)), _built.alongStep);
    ShaderGlobals().Set("_WR_Origin", Vec4(origin, _built.length / 2, LookDev::Weather::Surf(), 1));
    // The widths on either side of the crest line: by default 9 - 0.3 = 8.7 and 3 + 0.3 = 3.3.
    material->Set("_Strip", Vec3(_built.behind + Crest, _built.ahead - Crest, Crest));

    DrawCall call = CallFor(camera, material);
    call.instances = Waves;
    call.worldBounds = Bounds{eye, Vec3(length)};
    call.receiveShadows = false;
    Graphics::Submit(std::move(call));
}

void WaveRibbons::OnEnable()
{
    _built = static_cast<const WaveStrip&>(*this);
    CameraScenery::OnEnable();
}

void WaveRibbons::OnDisable()
{
    ShaderGlobals().Set("_WR_Origin", Vec4(0));
    CameraScenery::OnDisable();
}

}  // namespace Quillmarsh::Beach
