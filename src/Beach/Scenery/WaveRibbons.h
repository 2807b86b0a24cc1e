#pragma once

#include "Beach/Scenery/CameraScenery.h"
#include "Beach/Scenery/ShoreMeshes.h"

namespace Quillmarsh::Beach {

/// The breakers: copies of one flat strip, each of which its material bends into one of the waves coming in.
class WaveRibbons : public CameraScenery, public WaveStrip {
public:
    static constexpr int Waves = 5;

    MaterialPtr material;

private:
    MeshPtr MakeMesh() const override;
    void BeforeCamera(Camera& camera) override;
    void OnDisable() override;
};

}  // namespace Quillmarsh::Beach
