#pragma once

#include "Beach/Critters/Birds/Flight.h"
#include "Engine/Animation/Animator.h"

namespace Quillmarsh::Beach {

/// Everything about a flock but its birds, so that a clone can take it.
struct FlockSettings {
    Ref<SceneObject> birdPrefab;  ///< At its true size, with "flap" and "soar".
    int birdCount = 4;
    Vec3 spawnRadii{5, 2, 5};   ///< Metres around the centre within which birds appear.
    Vec3 roamRadii{10, 3, 10};  ///< And within which they pick their goals.
    float retargetSeconds = 5;
    Vec2 cruise{6, 7.5f};  ///< Metres per second; each bird has its own.
};

/// Flies a flock around its object, which may be moved at will.
///
/// The birds are the object's siblings, so they follow it on their own wings. Whoever likes may switch them off or
/// nudge them.
class FlockFlyer : public Component, public FlockSettings {
public:
    /// Empty until it has started.
    std::span<const Ref<SceneObject>> Birds() const { return _birds; }

private:
    struct Pilot {
        Ref<Animator> animator;
        Flight flight;
        Vec3 goal{0};  ///< From the centre.
        float retargetIn = 0;
    };

    void CloneOnto(SceneObject& twin, const Twins& twins) const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Fly(SceneObject& bird, Pilot& pilot) const;
    Vec3 SpawnPoint() const;

    std::vector<Ref<SceneObject>> _birds;
    std::vector<Pilot> _pilots;  ///< Per bird.
};

}  // namespace Quillmarsh::Beach
