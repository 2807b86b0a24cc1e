#pragma once

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::Beach {

/// Base of the scenery that is one mesh which follows each camera. The mesh exists while the component is enabled,
/// so a change of its settings shows from the next enable on.
class CameraScenery : public Component {
protected:
    virtual MeshPtr MakeMesh() const = 0;
    virtual void BeforeCamera(Camera& camera) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Whether it is a camera that shows scenery.
    static bool Shows(const Camera& camera);
    /// The multiple of `step` that is nearest to `value`.
    static float Snap(float value, float step) { return step * static_cast<float>(RoundToEven(value / step)); }
    /// The mesh, for that camera alone.
    DrawCall CallFor(Camera& camera, MaterialPtr material) const;

private:
    MeshPtr _mesh;
    Connection _beforeCamera;
};

}  // namespace Quillmarsh::Beach
