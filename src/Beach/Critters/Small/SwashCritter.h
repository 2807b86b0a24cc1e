#pragma once

#include "Beach/Model/BeachParams.h"
#include "LookDev/Look/SwashClock.h"

#include <optional>
#include <vector>

namespace Quillmarsh::Beach {

/// How thickly the swash is peopled. A cell may hold one patch of each kind.
struct SwashHabits {
    float cellLength = 3;    ///< Metres.
    float sizeScale = 1.5f;  ///< On their true sizes.
    float coquinaPatchChance = 0.45f;
    Int2 coquinasPerPatch{15, 45};
    float coquinaWashOut = 0.6f;  ///< The chance that a wave washes one out, by day.
    float crabPatchChance = 0.4f;
    Int2 crabsPerPatch{6, 18};
    float crabWashOut = 0.5f;
};

/// A coquina clam or a sand crab that lives buried in the swash.
///
/// A wave may wash it out. It then tumbles up the beach and back, lies a moment, rights itself and digs in. All of
/// that follows from the swash's clock and the wave's number; it remembers nothing.
struct SwashCritter {
    enum class Kind { Coquina, Crab };

    /// Where it is while it is out.
    struct Showing {
        Vec2 over;
        float lift;  ///< Metres above the ground.
        Quat pose;
    };

    Kind kind;
    Vec2 home;
    float dist;   ///< Metres up the beach from the swash's ragged edge at its lowest.
    float along;  ///< Along the shore.
    float size;   ///< Its true length in metres.
    int variant;  ///< Its colour, among those of its kind.
    std::uint32_t seed;
    float yaw;

    /// A cell's coquinas, then its sand crabs, for a swash of that `reach`.
    static std::vector<SwashCritter> MakeCell(const BeachParams& b, const SwashHabits& habits, int cell, float reach);
    static float CoquinaActivity(float hour);

    /// The number of the last wave that has reached it.
    int Wave(const LookDev::SwashClock& swash) const;
    /// None while it is buried. `washOut` is the chance that a wave takes it, `length` the metres at which it is shown.
    std::optional<Showing> At(const LookDev::SwashClock& swash, float washOut, float length) const;
};

}  // namespace Quillmarsh::Beach
