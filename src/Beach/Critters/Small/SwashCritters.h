#pragma once

#include "Beach/Critters/Shore/ShoreCells.h"
#include "Beach/Critters/Shore/ShoreLife.h"
#include "Beach/Critters/Small/Specks.h"
#include "Beach/Critters/Small/SwashCritter.h"

namespace Quillmarsh::Beach {

/// The coquinas and sand crabs that the waves wash out near the walker. Coquinas come out only by day.
class SwashCritters : public ShoreLife, public SwashHabits {
public:
    MaterialPtr templateMaterial;  ///< On the find shader; it is copied for each colour.
    float range = 14;              ///< Metres.
    bool debugLog = false;

    /// The middle of a nearby cell that is rich in both kinds.
    std::optional<Vec3> NearestPatch(Vec3 from) const;

    int Shown() const { return _specks.Drawn(); }

private:
    struct Dweller {
        SwashCritter critter;
        int wave;  ///< The one in which it last moved with the tide.
    };

    using Cell = std::vector<Dweller>;

    /// What one kind is drawn with.
    struct Outfit {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;  ///< Per colour.
    };

    void Start() override;
    void LateUpdate() override;

    std::optional<LookDev::SwashClock> Waves() const;
    MaterialPtr Dress(TexturePtr texture, float roughness, std::string name) const;
    Cell MakeCell(const BeachParams& b, int key, const LookDev::SwashClock& swash) const;
    void Draw(const SwashCritter& critter, const SwashCritter::Showing& showing, const BeachParams& b, Vec3 eye);

    ShoreCells<Cell> _cells;
    Specks _specks{[](int place) { return "Critter " + std::to_string(place); }};
    Outfit _coquina;
    Outfit _crab;
    float _logAt = 0;
};

}  // namespace Quillmarsh::Beach
