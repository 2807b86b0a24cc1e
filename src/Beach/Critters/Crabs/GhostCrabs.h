#pragma once

#include "Beach/Critters/Crabs/CrabPuppet.h"
#include "Beach/Critters/Shore/Pool.h"
#include "Beach/Critters/Shore/ShoreCells.h"
#include "Beach/Critters/Shore/ShoreLife.h"

namespace Quillmarsh::Beach {

/// The ghost crabs and their burrows in the dry sand around the walker. They are out mostly by night, and less in
/// rain.
class GhostCrabs : public ShoreLife, public CrabHabits {
public:
    Ref<SceneObject> crabPrefab;        ///< A skinned model with an `Animator`.
    AnimationControllerPtr controller;  ///< "Breath", "Look", "Eat", "WalkLeft" and "WalkRight".
    MaterialPtr crabMaterial;           ///< None keeps the model's own.
    MaterialPtr holeMaterial;
    float range = 26;    ///< Metres along the shore, each way.
    float span = 0.11f;  ///< Metres across the legs.
    bool debugLog = false;

    /// The chance that a crab comes out, in the present weather.
    static float Activity(float hour);

    /// Appends the burrows from `s0` up to `s1` along the shore, whether their cells are held or not.
    void BurrowsBetween(float s0, float s1, std::vector<Vec3>& into) const;
    /// The nearest burrow whose crab is not hidden.
    std::optional<Vec3> NearestOutCrab(Vec3 from) const;
    /// The nearest burrow within three cells.
    std::optional<Vec3> NearestBurrow(Vec3 from);
    /// Lets every crab decide afresh whether to be out.
    void Scatter();

    int Shown() const { return _puppets.Lent(); }

private:
    struct Crab {
        CrabMind mind;
        CrabPuppet* puppet = nullptr;
        BurrowMark* holeMark = nullptr;
    };

    using Cell = std::vector<Crab>;

    void Start() override;
    void LateUpdate() override;

    Cell& HoldCell(const BeachParams& b, int key);
    void Show(Crab& crab, const BeachParams& b);
    void Release(Cell& cell);

    ShoreCells<Cell> _cells;
    Pool<CrabPuppet> _puppets;
    Pool<BurrowMark> _marks;
    MeshPtr _burrowMesh;
    Intruder _walker = CrabMind::Watching();
};

}  // namespace Quillmarsh::Beach
