#pragma once

#include "Beach/Scenery/CameraScenery.h"
#include "Beach/Scenery/ShoreMeshes.h"

namespace Quillmarsh::Beach {

/// The breakers: copies of one flat strip, each of which its material bends into one of the waves coming in.
///
/// The strip's settings are read when it is enabled, and what it tells the shaders stays true to the mesh it built.
class WaveRibbons : public CameraScenery, public WaveStrip {
public:
    static constexpr int Waves = 5;

    MaterialPtr material;

private:
    MeshPtr MakeMesh() const override;
    void BeforeCamera(Camera& camera) override;
    void OnEnable() override;
    void OnDisable() override;

    WaveStrip _built;  ///< The settings of the present mesh.
};

}  // namespace Quillmarsh::Beach
