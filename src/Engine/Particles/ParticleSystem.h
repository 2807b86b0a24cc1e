#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {

/// A value that each particle draws for itself, evenly from `low` to `high`; a vector's components one by one.
template <class T>
struct Spread {
    T low{};
    T high = low;
};

/// Sends particles out of a box around its object, to fly straight through the world until their time is up.
///
/// They are drawn in one mesh as streaks along their flight, without shadows; the material's shader builds on
/// Engine/Particles.glsl.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float age;
        float lifetime;
    };

    float rate = 0;  ///< Particles per second.
    int maxParticles = 1000;
    Vec3 boxCentre{0};  ///< In the object's space.
    Vec3 boxSize{1};

    Spread<float> lifetime{1};  ///< Seconds.
    Spread<float> size{0.01f};  ///< A streak's width in metres.
    Spread<Vec3> velocity;      ///< In the world's space.
    Color color = Colors::White;

    /// A streak is as long as its size times `lengthScale`, plus its speed times `velocityScale`.
    float lengthScale = 1;
    float velocityScale = 0;
    MaterialPtr material;  ///< Without one nothing is drawn.

    std::span<const Particle> Particles() const { return _particles; }

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { _drawing.Disconnect(); }

    void Emit(float seconds);
    void Draw();

    std::vector<Particle> _particles;
    float _due = 0;  ///< The fraction of a particle left over from the last frame.
    MeshPtr _mesh;
    Connection _drawing;
};

}  // namespace Quillmarsh::inline Engine
