#include "Beach/Critters/Birds/SkyGulls.h"

#include "Beach/Critters/Shore/Habitat.h"
#include "Beach/Critters/Shore/Props.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/Weather.h"

#include <fmt/core.h>

namespace Quillmarsh::Beach {
namespace {

constexpr HourKnot Daylight[] = {{5, 0.08f}, {7, 0.6f}, {9, 1}, {18.5f, 1}, {21.5f, 0.08f}};
constexpr HourKnot EveningFlight[] = {{18, 0}, {19.5f, 1}, {21, 0}};
constexpr float EyeHeight = 1.7f;
/// Added to the first flock's head count before rounding, so that the night sky is not empty.
constexpr float Straggler = 0.49f;

bool Aloft(const Ref<SceneObject>& bird)
{
    return bird && bird->Active();
}

void ShowFirst(std::span<const Ref<SceneObject>> birds, int count)
{
    for (int i = 0; i < std::ssize(birds); ++i)
        if (birds[i] && birds[i]->ActiveSelf() != (i < count)) birds[i]->SetActive(i < count);
}

}  // namespace

float SkyGulls::ActivityByHour(float hour)
{
    return AtHour(Daylight, hour);
}

float SkyGulls::Roosting(float hour)
{
    return AtHour(EveningFlight, hour);
}

float SkyGulls::Activity(float hour) const
{
    return ActivityByHour(hour) * LookDev::Weather::Birds();
}

Ref<Transform> SkyGulls::PickBird(Vec3 near, float minDistance, float maxDistance) const
{
    Ref<Transform> picked;
    float total = 0;
    for (const Flock& flock : _flocks) {
        for (const Ref<SceneObject>& bird : flock.controller->Birds()) {
            if (!Aloft(bird)) continue;
            const float gap = distance(bird->Position(), near);
            if (gap < minDistance || gap > maxDistance) continue;
            const float weight = 1 / (gap + 10);
            total += weight;
            if (weight > total * Random::Value()) picked = bird;
        }
    }
    return picked;
}

int SkyGulls::Shown() const
{
    int shown = 0;
    for (const Flock& flock : _flocks)
        shown += static_cast<int>(std::ranges::count_if(flock.controller->Birds(), Aloft));
    return shown;
}

void SkyGulls::Start()
{
    for (int i = 0; flockPrefab && i < flocks; ++i) {
        _flocks.push_back({.controller = CloneFlock(i),
                           .along = Lerp(-spread, spread, (0.8f * Random::Value() + i) / flocks),
                           .across = Random::Range(across),
                           .height = Random::Range(height),
                           .drift = Random::Value() < 0.5f ? -1.0f : 1.0f});
        // Before its birds are made, so that they appear where they belong.
        if (const std::optional<Vec3> eye = Eye()) Place(_flocks.back(), *eye);
    }
}

void SkyGulls::LateUpdate()
{
    const std::optional<Vec3> eye = Eye();
    if (!eye) return;
    const float hour = applier ? applier->hour : 12;
    for (Flock& flock : _flocks) {
        Drift(flock, hour);
        Place(flock, *eye);
        if (tiles) KeepAloft(flock);
        const auto birds = flock.controller->Birds();
        ShowFirst(birds, RoundToEven(Activity(hour) * birds.size() + (&flock == &_flocks.front() ? Straggler : 0)));
        Dress(flock);
    }
}

FlockFlyer& SkyGulls::CloneFlock(int number)
{
    SceneObject& centre = Scene::Clone(flockPrefab->Object(), &Object());
    centre.name = fmt::format("Gull flock {}", number);
    centre.SetActive(true);

    FlockFlyer& flyer = *centre.Get<FlockFlyer>();
    flyer.spawnRadii = {8, 2.5f, 8};
    flyer.roamRadii = {18, 3, 18};
    flyer.retargetSeconds = 6;
    flyer.birdCount = birdsPerFlock;
    return flyer;
}

void SkyGulls::Drift(Flock& flock, float hour) const
{
    flock.along += Time::Delta() * Lerp(flock.drift * dayDrift, roostDrift, Roosting(hour));
    if (std::abs(flock.along) > spread) flock.along -= std::copysign(2 * spread, flock.along);
}

void SkyGulls::Place(const Flock& flock, Vec3 eye) const
{
    const Vec2 over = Flat(eye) + BeachFunction::Along * flock.along + BeachFunction::Sea * flock.across;
    flock.controller->Object().SetPosition(AtHeight(over, eye.y - EyeHeight + flock.height));
}

void SkyGulls::KeepAloft(const Flock& flock) const
{
    for (const Ref<SceneObject>& bird : flock.controller->Birds()) {
        if (!Aloft(bird)) continue;
        const Vec3 lowest = OnTheGround(TheBeach(), Flat(bird->Position())) + Up * floor;
        if (bird->Position().y < lowest.y) bird->SetPosition(lowest);
    }
}

void SkyGulls::Dress(Flock& flock) const
{
    if (flock.dressed || !gullMaterial) return;
    for (const Ref<SceneObject>& bird : flock.controller->Birds()) {
        if (bird) DressModel(*bird, gullMaterial, false);
        flock.dressed = true;
    }
}

}  // namespace Quillmarsh::Beach
