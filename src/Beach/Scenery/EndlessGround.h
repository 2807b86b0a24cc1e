#pragma once

#include "Beach/Scenery/CameraScenery.h"
#include "Beach/Scenery/ShoreMeshes.h"

namespace Quillmarsh::Beach {

/// The sand under the whole visible world: one flat grid that moves with the camera in whole steps, and which its
/// material lifts to the beach's height.
class EndlessGround : public CameraScenery, public GroundGrid {
public:
    MaterialPtr sand;
    float snap = 2;  ///< Metres.
    bool castShadows = false;

private:
    MeshPtr MakeMesh() const override;
    void BeforeCamera(Camera& camera) override;
};

}  // namespace Quillmarsh::Beach
