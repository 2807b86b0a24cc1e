/*
 * Moves, retires and emits particles in each late update, then rebuilds them as one mesh whenever
 * a frame begins. New particles come after the moving step because `Emit` already flies them for
 * their own part of the frame. Drawing is connected only while the component is enabled.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Mesh.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr Vec2 Corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

float Pick(Spread<float> spread)
{
    return Random::Range(spread.low, spread.high);
}

// Each component has its own random factor, so results fill the whole box, not just its diagonal.
Vec3 Pick(Spread<Vec3> spread)
{
    return mix(spread.low, spread.high, Vec3{Random::Value(), Random::Value(), Random::Value()});
}

void Fly(ParticleSystem::Particle& particle, float seconds)
{
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

}  // namespace

void ParticleSystem::OnEnable()
{
    _drawing = Graphics::BeginFrame().Connect([this] { Draw(); });
}

void ParticleSystem::LateUpdate()
{
    for (Particle& particle : _particles)
        Fly(particle, Time::Delta());
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    Emit(Time::Delta());
}

void ParticleSystem::Emit(float seconds)
{
    // At 90 per second and 1/60 s a frame adds 1.5: one particle is born and 0.5 stays, so the
    // next frame has 2.
    _due += std::max(rate, 0.0f) * seconds;
    const int count = std::min(FloorToInt(_due), maxParticles - static_cast<int>(_particles.size()));
    // Whole particles refused by `maxParticles` are forgotten, or they would burst out once there
    // is room.
    _due = Fract(_due);
    for (int i = 0; i < count; ++i) {
        // Placed in the world at birth, so the object's later moves do not drag it along.
        const Vec3 start = Object().ToWorld(boxCentre + Pick(Spread<Vec3>{-boxSize / 2.0f, boxSize / 2.0f}));
        _particles.push_back({start, Pick(velocity), Pick(size), 0, Pick(lifetime)});
        // Born at any moment of the frame, or slow frames would send them off in sheets.
        Fly(_particles.back(), Random::Value() * seconds);
    }
}

void ParticleSystem::Draw()
{
    if (!material || _particles.empty()) return;
    if (!_mesh) _mesh = Mesh::Create(Object().name);

    const Vec3 tint = color.Linear();
    MeshData& data = _mesh->Edit();
    data.Clear();
    for (const Particle& particle : _particles) {
        // Size 0.01, `lengthScale` 1, speed 5 and `velocityScale` 0.02 give 0.01 + 0.1 = 0.11.
        const float streak = particle.size * lengthScale + length(particle.velocity) * velocityScale;
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        // The four vertices share one position and differ only in `uv`; the quad has no area until
        // the shader spreads it.
        for (const Vec2 corner : Corners) {
            data.positions.push_back(particle.position);
            data.colors.emplace_back(tint, color.a);
            data.uv.push_back(corner);
            data.uv2.emplace_back(Normalized(particle.velocity) * streak, particle.size);
        }
        data.AddGrid(2, 2, first);
    }
    Graphics::Submit({.mesh = _mesh, .material = material, .receiveShadows = false});
}

}  // namespace Quillmarsh::inline Engine
