#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {

/// The one light, which shines along its object's +z from infinitely far. Of several, the first enabled counts.
class DirectionalLight : public Component {
public:
    Color color = Colors::White;
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 1;  ///< 0 to 1.
};

/// The light that comes from everywhere else.
struct Environment {
    MaterialPtr skybox;  ///< Its first pass is drawn over the whole screen, behind everything.
    Color ambientSky{0.4f, 0.45f, 0.5f};
    Color ambientEquator{0.35f, 0.35f, 0.35f};
    Color ambientGround{0.25f, 0.23f, 0.2f};
    float shadowDistance = 50;  ///< Metres from the eye at which shadows have faded out; less makes them sharper.

    static Environment& Current();
};

}  // namespace Quillmarsh::inline Engine
