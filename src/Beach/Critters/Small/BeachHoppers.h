#pragma once

#include "Beach/Critters/Shore/ShoreLife.h"
#include "Beach/Critters/Small/HopperSwarm.h"
#include "Beach/Critters/Small/Specks.h"

namespace Quillmarsh::Beach {

/// The sand hoppers that spring up at night around the walker's feet, where the sand is damp.
class BeachHoppers : public ShoreLife, public HopperHabits {
public:
    MaterialPtr templateMaterial;  ///< On the find shader; it is copied and tinted.
    float size = 0.022f;           ///< Metres long.

    /// In the present weather.
    static float Activity(float hour);

    int Shown() const { return _specks.Drawn(); }

private:
    void Start() override;
    void LateUpdate() override;

    HopperSwarm _swarm;
    Specks _specks{[](int) -> std::string { return "Beach hopper"; }};
    MeshPtr _mesh;
    MaterialPtr _material;
};

}  // namespace Quillmarsh::Beach
