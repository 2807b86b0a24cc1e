#pragma once

#include "Beach/Critters/Birds/BirdRig.h"
#include "Beach/Critters/Birds/GullGroup.h"
#include "Beach/Critters/Shore/Pool.h"
#include "Beach/Critters/Shore/ShoreCells.h"
#include "Beach/Critters/Shore/ShoreLife.h"

namespace Quillmarsh::Beach {

/// The groups of gulls that stand on the sand around the walker. A group is made for the hour and the weather in
/// which the walker comes upon it.
class GroundGulls : public ShoreLife, public GullHabits {
public:
    Ref<SceneObject> gullPrefab;
    MaterialPtr gullMaterial;  ///< None keeps the model's own.
    float range = 70;          ///< Metres along the shore, each way.
    float length = 0.58f;      ///< Metres from bill to tail.

    /// In the present weather.
    static GullActivity Activity(float hour);

    /// The centre of the nearest group.
    std::optional<Vec3> NearestGroup(Vec3 from) const;
    /// Forgets all groups, so that they are made again for the present hour.
    void Regroup();

    int Shown() const { return _rigs.Lent(); }

private:
    struct Cell {
        GullGroup group;
        std::vector<BirdRig*> rigs;  ///< Per gull.
    };

    void Start() override;
    void LateUpdate() override;

    Cell MakeGroup(const BeachParams& b, int key);
    void Release(Cell& cell);

    ShoreCells<Cell> _cells;
    Pool<BirdRig> _rigs;
    MaterialPtr _material;
    Intruder _walker;
};

}  // namespace Quillmarsh::Beach
