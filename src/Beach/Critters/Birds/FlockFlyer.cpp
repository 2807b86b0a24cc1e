/*
 * Keeps a flock of birds flying about its object. Start clones them beside the object and pairs
 * them by index with pilots; Update then lets each pilot pick a goal, advance its Flight and write
 * the result back to the bird. The bird's own transform holds its position between frames, so a
 * nudge from outside carries over into the next step. OnDestroy removes the birds itself, since
 * they are the object's siblings and not its children.
 */
#include "Beach/Critters/Birds/FlockFlyer.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Beach {
namespace {

// When the centre leaps, a bird this many metres behind is brought along as soon as nobody is looking; one that is
// hopelessly far is brought along anyway.
constexpr float LeftBehind = 80;
constexpr float Lost = 220;

constexpr float GaitFade = 0.4f;  ///< Seconds.

}  // namespace

void FlockFlyer::CloneOnto(SceneObject& twin, const Twins& /*twins*/) const
{
    // Assigning through the base copies the settings alone; with the bird list too, both flocks
    // would steer and destroy the same birds.
    static_cast<FlockSettings&>(twin.Add<FlockFlyer>()) = *this;
}

void FlockFlyer::Start()
{
    for (int i = 0; birdPrefab && i < birdCount; ++i) {
        SceneObject& bird = Scene::Clone(*birdPrefab, Object().Parent());
        bird.SetPosition(SpawnPoint());
        bird.SetActive(true);
        Animator* animator = bird.GetInChildren<Animator>();
        if (animator) {
            animator->culling = Animator::Culling::Posing;
            animator->speed = Random::Range(0.9f, 1.1f);
            animator->SetPhase("flap", Random::Value());
            animator->SetPhase("soar", Random::Value());
            animator->CrossFade("soar", 0);
        }
        const float yaw = Random::Range(0, 360);
        _birds.emplace_back(bird);
        _pilots.push_back({animator, Flight(yaw, Random::Range(cruise))});
    }
}

void FlockFlyer::Update()
{
    // A destroyed bird keeps its slot, or the pilots behind it would no longer match.
    for (std::size_t i = 0; i < _birds.size(); ++i)
        if (_birds[i]) Fly(*_birds[i], _pilots[i]);
}

void FlockFlyer::OnDestroy()
{
    for (const Ref<SceneObject>& bird : _birds)
        if (bird) bird->Destroy();
}

void FlockFlyer::Fly(SceneObject& bird, Pilot& pilot) const
{
    pilot.retargetIn -= Time::Delta();
    if (pilot.retargetIn <= 0) {
        pilot.goal = Random::InsideUnitSphere() * roamRadii;
        pilot.retargetIn = retargetSeconds;
    }

    const Vec3 centre = Object().Position();
    // Without an animator a bird counts as watched while active; a switched-off one is unwatched.
    // At 100 m from the centre the former flies on, the latter restarts from a spawn point.
    const bool watched = bird.Active() && (!pilot.animator || pilot.animator->Seen());
    const bool astray = distance(bird.Position(), centre) > (watched ? Lost : LeftBehind);
    const Vec3 next = pilot.flight.Step(astray ? SpawnPoint() : bird.Position(), centre + pilot.goal, Time::Delta());
    bird.SetPose(next, pilot.flight.Attitude());
    if (pilot.animator) pilot.animator->CrossFade(pilot.flight.Flapping() ? "flap" : "soar", GaitFade);
}

Vec3 FlockFlyer::SpawnPoint() const
{
    return Object().Position() + Random::InsideUnitSphere() * spawnRadii;
}

}  // namespace Quillmarsh::Beach
