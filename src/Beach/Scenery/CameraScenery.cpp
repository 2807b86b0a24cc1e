/*
 * Makes the mesh on enable, then passes each camera to the derived class's BeforeCamera until
 * disable.
 */
#include "Beach/Scenery/CameraScenery.h"

#include "Engine/Render/Camera.h"

namespace Quillmarsh::Beach {

void CameraScenery::OnEnable()
{
    _mesh = MakeMesh();
    // The callback holds `this`, so the connection must not outlive the component; OnDisable ends
    // it before dropping the mesh.
    _beforeCamera = Graphics::BeginCamera().Connect([this](Camera& camera) { BeforeCamera(camera); });
    Graphics::RequestHooks();
}

void CameraScenery::OnDisable()
{
    _beforeCamera.Disconnect();
    _mesh = nullptr;
}

bool CameraScenery::Shows(const Camera& camera)
{
    return camera.type == CameraType::Game || camera.type == CameraType::SceneView;
}

DrawCall CameraScenery::CallFor(Camera& camera, MaterialPtr material) const
{
    return {.mesh = _mesh, .material = std::move(material), .camera = camera, .layer = Object().layer};
}

}  // namespace Quillmarsh::Beach
