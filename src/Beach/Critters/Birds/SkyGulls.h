#pragma once

#include "Audio/IGullSky.h"
#include "Beach/Critters/Birds/FlockFlyer.h"
#include "Beach/Critters/Shore/ShoreLife.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::Beach {

/// A few flocks of gulls over the beach. By day they drift up and down the shore, in the evening they all stream to
/// their roost, and at night one or two are about. They are this player's own: no other device sees the same.
class SkyGulls : public ShoreLife, public Audio::IGullSky {
public:
    Ref<FlockFlyer> flockPrefab;
    MaterialPtr gullMaterial;  ///< None keeps the model's own.
    int flocks = 4;
    int birdsPerFlock = 4;
    Vec2 height{10, 24};    ///< Metres above the walker's feet.
    float floor = 5;        ///< The least metres above the sand.
    float spread = 70;      ///< Metres along the shore, each way.
    Vec2 across{-10, 35};   ///< Metres out to sea from the walker.
    float dayDrift = 0.6f;  ///< Metres per second.
    float roostDrift = 6;   ///< Metres per second.

    /// In fair weather.
    static float ActivityByHour(float hour);
    /// How much of the evening flight is on, from 0 to 1.
    static float Roosting(float hour);

    float Activity(float hour) const override;
    /// Favours nearer birds, mildly.
    Ref<Transform> PickBird(Vec3 near, float minDistance, float maxDistance) const override;

    int Shown() const;

private:
    struct Flock {
        Ref<FlockFlyer> controller;
        float along;   ///< Metres from the walker.
        float across;  ///< Metres out to sea.
        float height;
        float drift;  ///< -1 or 1.
        bool dressed = false;
    };

    void Start() override;
    void LateUpdate() override;

    FlockFlyer& CloneFlock(int number);
    void Drift(Flock& flock, float hour) const;
    void Place(const Flock& flock, Vec3 eye) const;
    void KeepAloft(const Flock& flock) const;
    void Dress(Flock& flock) const;

    std::vector<Flock> _flocks;
};

}  // namespace Quillmarsh::Beach
