#pragma once

#include "Beach/Critters/Birds/BirdStance.h"
#include "Beach/Model/BeachParams.h"
#include "LookDev/Look/SwashClock.h"

#include <vector>

namespace Quillmarsh::Beach {

/// How sanderlings flock and run. Lengths are metres.
struct SanderlingHabits {
    float cellLength = 50;     ///< At most one flock feeds in a cell.
    float flockChance = 0.8f;  ///< At full activity.
    Int2 flockSize{6, 14};     ///< At full activity.
    float runSpeed = 2.4f;     ///< Metres per second.
    float flushDistance = 5.5f;
};

/// What a flock takes in during one frame.
struct SanderlingSurroundings {
    const SanderlingHabits& habits;
    const BeachParams& beach;
    LookDev::SwashClock swash;
    Vec2 walker;
    float time;  ///< Game time, which runs on when the swash's is held.
    float dt;
};

/// The sanderlings of one cell, which may be none. They run up and down just ahead of the swash and peck when they
/// stand; when the walker comes near they fly further along the shore, together and away from the walker.
class SanderlingFlock {
public:
    struct Bird {
        float along;  ///< Metres along the shore from the flock's centre.
        float lag;    ///< Metres that it keeps from the water.
        float peck;   ///< Seconds that it has pecked.
        float flyHeight;
        BirdStance stance;
    };

    std::vector<Bird> birds;

    /// In fair weather.
    static float ActivityByHour(float hour);

    SanderlingFlock(const BeachParams& b, const SanderlingHabits& habits, int cell, float activity);

    void Step(const SanderlingSurroundings& around);

    /// Along the shore.
    float Centre() const { return _s + _shift; }
    bool Flying() const { return _flyT >= 0; }

private:
    void Beware(const SanderlingSurroundings& around);
    float Fly(float dt);
    /// `centre` is the flock's place along the shore as the frame began.
    void Move(Bird& bird, float centre, float lift, const SanderlingSurroundings& around) const;

    int _cell;
    float _s;          ///< Where it first fed, along the shore,
    float _shift = 0;  ///< and how far it has flown from there.
    float _flyT = -1;  ///< Seconds since take-off, or -1.
    float _flyFrom = 0;
    float _flyTo = 0;
};

}  // namespace Quillmarsh::Beach
