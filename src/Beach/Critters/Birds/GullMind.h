#pragma once

#include "Beach/Critters/Birds/BirdStance.h"
#include "Beach/Critters/Shore/Dice.h"
#include "Beach/Critters/Shore/Intruder.h"

namespace Quillmarsh::Beach {

/// Where gulls gather on the sand and how wary they are. Lengths are metres, speeds metres per second.
struct GullHabits {
    float cellLength = 45;       ///< At most one group stands in a cell.
    float groupChance = 0.55f;   ///< By day, in fair weather.
    Int2 groupSize{3, 8};        ///< By day.
    Vec2 band{2.5f, 14};         ///< Up the beach from the tide line.
    float walkAwayDistance = 9;  ///< From a walker who comes at it.
    float flyDistance = 5;
    float walkSpeed = 0.55f;
    float flySpeed = 6;
};

/// What a gull takes in during one frame.
struct GullSurroundings {
    const GullHabits& habits;
    const BeachParams& beach;
    const Intruder& walker;
    bool roost;
    float time;  ///< Game time.
    float dt;
};

/// One gull of a group. It idles near its own spot, walks away from the walker, and when pressed circles above the
/// group until the coast is clear.
class GullMind {
public:
    enum class State { Stand, Walk, Fly, Land };

    State state = State::Stand;
    Vec3 home{0};  ///< Its own spot, on the ground.
    Vec3 pos{0};
    float yaw = 0;

    /// Somewhere within `scatter` metres of the group's centre, facing roughly out to sea.
    GullMind(const BeachParams& b, Vec3 centre, float scatter, bool roost, std::uint32_t seed);

    /// True when the walker has just made it take off.
    bool Step(const GullSurroundings& around);
    /// Follows a neighbour into the air, a moment later: always when it stood near, else by chance.
    void Follow(const GullMind& first);

    bool Flying() const { return state == State::Fly || state == State::Land; }
    const BirdStance& Stance() const { return _stance; }

private:
    bool Beware(const GullSurroundings& around);
    void Stand(const GullSurroundings& around);
    void Walk(const GullSurroundings& around);
    void TakeOff(Vec2 away);
    void Fly(const GullSurroundings& around);
    Vec3 FlightGoal(const GullSurroundings& around);
    void Land(const GullSurroundings& around);
    void TakeStance(const GullSurroundings& around);
    void Play(std::string_view clip, float speed, float fade);

    Dice _rng;
    Vec3 _centre;
    Vec3 _vel{0};
    Vec2 _walkTo{0};
    float _timer = 0;      ///< Seconds until the next whim, while standing.
    float _flyT = 0;       ///< Seconds since take-off; negative while it waits to follow.
    float _circleR = 0;    ///< The radius of its circle above the group,
    float _circleA = 0;    ///< the radians at which it is,
    float _circleDir = 1;  ///< the way round,
    float _height = 0;     ///< and the height above the group's centre.
    BirdStance _stance;
};

}  // namespace Quillmarsh::Beach
