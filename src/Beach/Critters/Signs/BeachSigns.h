#pragma once

#include "Beach/Critters/Shore/ShoreCells.h"
#include "Beach/Critters/Shore/ShoreLife.h"
#include "Beach/Critters/Signs/SignLayout.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::Beach {

class GhostCrabs;

/// Small signs of life on the dry sand around the walker: lugworm casts with their feeding holes, gulls' footprints,
/// and tracks that lead away from the crabs' burrows.
class BeachSigns : public ShoreLife, public SignHabits {
public:
    Ref<GhostCrabs> ghostCrabs;    ///< None leaves no crab tracks.
    MaterialPtr templateMaterial;  ///< On the find shader; it is copied for each kind of sign.
    float range = 45;              ///< Metres along the shore, each way.

private:
    using Cell = std::vector<Ref<SceneObject>>;

    void Start() override;
    void LateUpdate() override;

    Cell MakeCell(int key);
    MaterialPtr Dress(std::string name, Color colour, float roughness) const;
    SceneObject& Place(MeshPtr mesh, MaterialPtr material, std::string name, Vec3 position, float yaw, float scale);

    ShoreCells<Cell> _cells;
    MeshPtr _castMesh;
    MeshPtr _holeMesh;
    MaterialPtr _castMaterial;
    MaterialPtr _holeMaterial;
    MaterialPtr _printMaterial;
};

}  // namespace Quillmarsh::Beach
