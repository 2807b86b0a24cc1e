#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <span>

namespace Quillmarsh::Beach {

/// Puts ships on lanes out at sea, for the sky to draw (Sky/Ships.glsl).
///
/// Their places follow from the world clock and from hashes, so everyone on the beach sees the same ships.
class EndlessShips : public Component {
public:
    static constexpr int Max = 4;

    enum Kind : int { ContainerShip, Tanker, Coaster, FishingBoat, Yacht };

    /// A row of slots that moves along the shore, some of which hold a ship.
    struct Lane {
        float distance = 0;  ///< Metres out to sea.
        float speed = 0;     ///< Metres per second along the shore, either way.
        float spacing = 0;   ///< Metres from slot to slot.
        std::vector<int> kinds;
        float present = 0;  ///< The share of slots that hold a ship.
    };

    std::vector<Lane> lanes{
        {7000, 7, 30000, {ContainerShip, ContainerShip, Tanker}, 0.85f},
        {10000, -6, 45000, {ContainerShip, Tanker, Tanker, Coaster}, 0.85f},
        {3500, 4.5f, 20000, {Coaster, Coaster, FishingBoat}, 0.8f},
        {1600, -2.5f, 12000, {Yacht, Yacht, Yacht, FishingBoat}, 0.8f},
    };
    float curve = 0.3f;  ///< How much of a far hull the Earth's curve hides; 1 is true to life.
    float scale = 2;     ///< Ships are drawn larger than life.
    int seed = 1;
    int testKind = -1;  ///< 0 or more shows a single ship of that kind, straight out from the camera.
    float testDistance = 6000;

    /// Fills in where the ships are and of what kinds, as far as there is room, and returns how many.
    int Ships(std::span<Vec3> where, std::span<int> kinds) const;

private:
    void LateUpdate() override;
    void OnDisable() override;

    int PlaceShips(Vec2 eye);

    std::array<Vec4, Max> _places{};  ///< Along the shore, out to sea, heading, kind.
    std::array<Vec4, Max> _looks{};   ///< Size, identity, 1, 0.
};

}  // namespace Quillmarsh::Beach
