#pragma once

#include "Demo/Walker/WalkerBody.h"

namespace Quillmarsh::Demo {

/// The torch that the walker carries at night. It is no light of the engine's: it publishes its cone as shader
/// globals, from which the ground, the sea and the finds light themselves.
class DemoFlashlight : public Component {
public:
    Ref<WalkerBody> player;
    Color color{1, 0.86f, 0.68f};
    float intensity = 2.5f;         ///< Before the night look's exposure.
    float range = 9;                ///< Metres by which the light has faded out.
    float coneAngle = 46;           ///< Full angle to the soft edge.
    float coreAngle = 20;           ///< Full angle of the full-bright core.
    Vec3 hand{0.18f, -0.3f, 0.1f};  ///< Metres right of, above and ahead of the eye.

    /// How far the torch is switched on at an hour of the day, 0 to 1.
    static float Night(float hour);

    /// How far it is switched on now; 0 until the walk has begun.
    float On() const { return _on; }
    Vec3 Position() const { return _position; }
    /// How strongly it lights a point, 0 to 1.
    float Lit(Vec3 point) const;

private:
    void LateUpdate() override;
    void OnDisable() override;

    float _on = 0;
    Vec3 _position{0};
    Vec3 _direction = Forward;
};

}  // namespace Quillmarsh::Demo
