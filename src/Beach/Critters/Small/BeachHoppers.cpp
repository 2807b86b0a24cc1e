/*
 * Shows the swarm of hoppers around the eye. Each frame it advances the swarm, then draws the
 * hoppers that are on, between Begin and End of the shared renderers. Without a template there is
 * no material, and nothing moves or shows.
 */
#include "Beach/Critters/Small/BeachHoppers.h"

#include "Beach/Critters/Small/SmallBodies.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Beach {

float BeachHoppers::Activity(float hour)
{
    return HopperSwarm::ActivityByHour(hour) * LookDev::Weather::Small();
}

void BeachHoppers::Start()
{
    _mesh = HopperMesh();
    if (!templateMaterial) return;
    _material = templateMaterial->Clone();
    _material->name = "Beach hopper";
    _material->Set("_BaseColor", Color{0.72f, 0.66f, 0.58f});
    _material->Set("_RoughnessFactor", 0.45f);
}

void BeachHoppers::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    if (!eye || !tiles || !_material) return;
    const BeachParams b = TheBeach();
    _swarm.Step(*this, b, Flat(*eye), Activity(Hour()), Time::Delta());

    _specks.Begin();
    for (const Hopper& hopper : _swarm.Hoppers()) {
        if (!hopper.On()) continue;
        const float ground = BeachFunction::Height(b, hopper.Over());
        // Lifts the body's middle by a fifth of its length, 4.4 mm at the default size, so that it
        // leaves from the sand and not from inside it.
        const Vec3 position = AtHeight(hopper.Over(), ground + hopper.Lift() + 0.2f * size);
        _specks.Draw(Object(), {_mesh, _material, size}, position, hopper.Attitude(), ground);
    }
    _specks.End();
}

}  // namespace Quillmarsh::Beach
