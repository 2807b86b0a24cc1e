#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Lighting.h"

namespace Quillmarsh::inline Engine {

/// The directional light's shadow around a camera, in two cascades side by side (Engine/Shadows.glsl).
class ShadowMap {
public:
    /// Draws the casters and publishes the map; without a light that casts, publishes that there is no shadow.
    void Render(const Camera& camera, const DirectionalLight* light, DrawList& drawList);

private:
    TexturePtr _map;
};

}  // namespace Quillmarsh::inline Engine
