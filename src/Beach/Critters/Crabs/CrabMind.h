#pragma once

#include "Beach/Critters/Shore/Dice.h"
#include "Beach/Critters/Shore/Intruder.h"

#include <string_view>
#include <vector>

namespace Quillmarsh::Beach {

/// Where ghost crabs dig and how shy they are. Lengths are metres.
struct CrabHabits {
    float cellLength = 6;
    float burrowChance = 0.7f;  ///< Of a cell's first burrow; the second and third have half of it.
    Vec2 burrowBand{5, 22};     ///< Up the beach from the still-water line.
    float alertDistance = 6;    ///< At which a crab freezes.
    float fleeDistance = 3.5f;  ///< At which it runs for its burrow.
    float sprintSpeed = 2.6f;   ///< Metres per second.
    float wander = 2.2f;        ///< From its burrow.
    Vec2 hideTime{12, 40};      ///< Seconds before it may come out again.
};

/// One ghost crab and its burrow. It potters until the walker comes near, freezes side-on, and then bolts.
class CrabMind {
public:
    enum class State { Hidden, Out, Alert, Flee, Diving };

    static constexpr float WalkSpeed = 0.35f;  ///< Metres per second at which the walking clips do not slide.

    Vec3 hole{0};
    float holeYaw = 0;
    State state = State::Hidden;
    Vec2 pos{0};
    float yaw = 0;
    float dive = 0;                    ///< 0 to 1, while diving.
    std::string_view anim = "Breath";  ///< The animation that it wants played,
    float animSpeed = 1;               ///< and how fast.

    /// The crabs of a cell, all hidden: the same on every device, whatever the hour.
    static std::vector<CrabMind> MakeCell(const BeachParams& b, const CrabHabits& habits, int cell);
    /// The chance, in dry weather, that a crab comes out when it thinks of it.
    static float ActivityByHour(float hour);
    /// The walker as crabs watch him: still in a frame that takes no time.
    static Intruder Watching() { return {.onPause = Intruder::OnPause::Stop}; }

    CrabMind(Vec3 burrow, std::uint32_t hash);

    /// Comes out with the chance `activity`, or waits. A crab met for the first time (`immediate`) may be anywhere
    /// near its burrow.
    void Decide(const CrabHabits& habits, float activity, bool immediate);
    void Step(const CrabHabits& habits, const Intruder& walker, float activity, float dt);
    /// On coming into view: starts to breathe, and gives the seconds to skip so that neighbours are out of step.
    float Appear();

private:
    void Hide(const CrabHabits& habits, const Intruder& walker, float activity, float dt);
    void Potter(const CrabHabits& habits, const Intruder& walker, float dt);
    void ChooseAct(const CrabHabits& habits);
    void Watch(const CrabHabits& habits, const Intruder& walker, float dt);
    void Flee(const CrabHabits& habits, float dt);
    void Dive(const CrabHabits& habits, float dt);
    void Scuttle(Vec2 goal, float speed, float turnRate, float dt);
    void Play(std::string_view wanted, float speed);

    Dice _rng;
    float _timer = 0;    ///< Seconds left below ground, or spent alert.
    float _nextAct = 0;  ///< Seconds until it does something else.
    Vec2 _walkTo{0};
    bool _walking = false;
};

}  // namespace Quillmarsh::Beach
