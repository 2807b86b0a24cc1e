#pragma once

#include "Beach/Critters/Shore/Dice.h"

#include <span>
#include <vector>

namespace Quillmarsh::Beach {

/// Where sand hoppers live and how readily they jump. Lengths are metres.
struct HopperHabits {
    Vec2 band{1.6f, 6};   ///< Up the beach from the still-water line.
    float rate = 14;      ///< Hoppers per second, at a walking pace and full activity.
    float radius = 1.4f;  ///< Around the feet.
    int maxHoppers = 48;
};

/// One sand hopper, in one of its few quick arcs.
struct Hopper {
    Vec2 from{0};
    Vec2 to{0};
    float time = 0;    ///< Seconds into the hop.
    float dur = 1;     ///< Seconds that the hop lasts.
    float height = 0;  ///< Metres at the top of the arc.
    int hopsLeft = 0;

    bool On() const { return hopsLeft > 0; }
    Vec2 Over() const { return Lerp(from, to, time / dur); }
    /// Metres above the ground.
    float Lift() const { return 4 * height * (time / dur) * (1 - time / dur); }
    /// Nose up as it leaves the sand, nose down as it lands.
    Quat Attitude() const { return Euler(Lerp(-60.0f, 60.0f, time / dur), YawOf(to - from), 0); }
};

/// The hoppers that spring up around the walker's feet: the brisker the walk through their band, the more.
class HopperSwarm {
public:
    /// In dry weather.
    static float ActivityByHour(float hour);

    void Step(const HopperHabits& habits, const BeachParams& b, Vec2 feet, float activity, float dt);

    /// Also those that are off; each keeps its place in the list.
    std::span<const Hopper> Hoppers() const { return _hoppers; }

private:
    void Spawn(const HopperHabits& habits, Vec2 feet);
    void NextHop(Hopper& hopper, Vec2 from);

    std::vector<Hopper> _hoppers;
    Vec2 _lastFeet{0};
    float _owed = 0;  ///< The fraction of a hopper that is due.
    Dice _rng{12345};
};

}  // namespace Quillmarsh::Beach
