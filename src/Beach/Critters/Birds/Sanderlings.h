#pragma once

#include "Beach/Critters/Birds/BirdRig.h"
#include "Beach/Critters/Birds/SanderlingFlock.h"
#include "Beach/Critters/Shore/Pool.h"
#include "Beach/Critters/Shore/ShoreCells.h"
#include "Beach/Critters/Shore/ShoreLife.h"

namespace Quillmarsh::Beach {

class Nearest;

/// The flocks of small waders at the water's edge around the walker. They feed by day and are gone at night.
class Sanderlings : public ShoreLife, public SanderlingHabits {
public:
    Ref<SceneObject> birdPrefab;
    MaterialPtr birdMaterial;  ///< None keeps the model's own.
    float range = 80;          ///< Metres along the shore, each way.
    float length = 0.2f;       ///< Metres from bill to tail.
    bool debugLog = false;

    /// In the present weather.
    static float Activity(float hour);

    /// Where the nearest bird is.
    std::optional<Vec3> NearestFlock(Vec3 from) const;
    /// Forgets all flocks, so that they are made again for the present hour.
    void Regroup();

    int Shown() const { return _rigs.Lent(); }

private:
    struct Cell {
        SanderlingFlock flock;
        std::vector<BirdRig*> rigs;  ///< Per bird.
    };

    void Start() override;
    void LateUpdate() override;

    Cell MakeFlock(const BeachParams& b, int key);
    void Release(Cell& cell);
    Nearest NearestBird(Vec3 from) const;
    void LogSummary(Vec3 eye);

    ShoreCells<Cell> _cells;
    Pool<BirdRig> _rigs;
    MaterialPtr _material;
    float _logAt = 0;
};

}  // namespace Quillmarsh::Beach
