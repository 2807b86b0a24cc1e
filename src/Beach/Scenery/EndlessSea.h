#pragma once

#include "Beach/Scenery/CameraScenery.h"
#include "Beach/Scenery/ShoreMeshes.h"

namespace Quillmarsh::Beach {

/// The open sea, which slides along the shore with the camera, and the settings of the water in the shallows.
class EndlessSea : public CameraScenery, public SeaPlane {
public:
    MaterialPtr material;
    float snap = 50;  ///< Metres.
    bool drawPlane = true;
    Vec3 clearAbsorb{0.6f, 0.2f, 0.18f};  ///< Per metre, below the turbid top layer.
    float turbidDepth = 0.02f;            ///< Metres of water that absorb as the look says.
    float boreFraction = 0.35f;           ///< The last part of each swash cycle, in which a broken wave rolls in.
    float boreDistance = 9;               ///< Metres out from the water line at which it breaks.

private:
    MeshPtr MakeMesh() const override;
    void BeforeCamera(Camera& camera) override;
    void OnDisable() override;
};

}  // namespace Quillmarsh::Beach
