/*
 * Submits one grid per eligible camera, centred near its eye.
 */
#include "Beach/Scenery/EndlessGround.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"

namespace Quillmarsh::Beach {

MeshPtr EndlessGround::MakeMesh() const
{
    constexpr float HalfHeight = 20;
    MeshPtr mesh = Mesh::Create("EndlessGround", Build());
    // The vertices are flat until the material lifts them, so the bounds are given their height
    // here.
    mesh->SetLocalBounds({Vec3(0), {horizonHalf, HalfHeight, horizonHalf}});
    return mesh;
}

void EndlessGround::BeforeCamera(Camera& camera)
{
    if (!sand || !Shows(camera)) return;
    const Vec3 eye = camera.Object().Position();
    DrawCall call = CallFor(camera, sand);
    // With a snap of 2, an eye at x = 5.3 puts the grid at 6.
    call.matrix = Trs({Snap(eye.x, snap), 0, Snap(eye.z, snap)});
    call.castShadows = castShadows;
    Graphics::Submit(std::move(call));
}

}  // namespace Quillmarsh::Beach
