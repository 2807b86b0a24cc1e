#pragma once

#include "Bench/Report.h"
#include "Bench/Studio.h"
#include "Bench/Switches.h"

namespace Quillmarsh::Bench {

/// Measures the endless beach against the fixed patch: standing, walking, wading, at each tide, and with parts of
/// the scenery switched off. Each run leaves the scene as it found it.
class BeachEndlessBench : public Component {
public:
    /// The parts of the scenery that can be switched off.
    struct Off {
        enum : unsigned {
            None = 0,
            Pebbles = 1,
            GroundLit = 2,
            SandFeatures = 4,
            FarSea = 8,
            FineGrid = 16,
            Tiles = 32,
            Waves = 64,
            WaveDepthPass = 128,
        };
    };

    /// One run, and one row of the report.
    struct Walk {
        std::string name;
        std::string scene;
        bool horizon = false;
        bool lookUp = false;
        float speed = 0;  ///< Metres a second along the shore, once the warm-up is over.
        float seconds = 0;
        unsigned off = Off::None;
        bool atHeadland = false;  ///< `startS` counts from the centre of the first headland.
        float startS = 0;
        float wadeOut = 0;    ///< Metres out to sea from the present water line.
        Vec2 view{0};         ///< (pitch, yaw); zero keeps the rig's.
        bool always = false;  ///< Runs without `ablations` too.
        int ablate = 0;       ///< See `Switches::Ablate`.
        float tide = 0;
        float cloud = 0;  ///< Above 0, the cloud cover in place of the profile's.
    };

    std::string referenceScene = "LookDev_T1";
    std::string endlessScene = "Prototype_Endless";
    LookDev::LookDevProfilePtr profile;  ///< None keeps the scene's.
    float warmupSeconds = 3;
    MaterialPtr trivialGround;   ///< Unlit, to learn what the ground's shader costs.
    bool wadingProfile = false;  ///< Runs `WadingProfile` in place of `Runs`.
    bool tideProfile = false;    ///< Runs `TideProfile` in place of either.
    float cooldownSeconds = 20;  ///< Of idling before each run, so that the heat of one does not slow the next.
    bool ablations = false;      ///< Also the runs that switch parts off.
    std::string PrecisionModel = "?";

    /// Appends its section to the report.
    Routine Run(Path reportFile, StatusCallback status);
    [[nodiscard]] Switches SwitchOff(unsigned off) const;

    std::vector<Walk> Runs() const;
    /// Wading, with each feature of the sand's shader left out in turn.
    std::vector<Walk> WadingProfile() const;
    /// At mid, high and low water.
    std::vector<Walk> TideProfile() const;

private:
    Routine CoolDown() const;
    LookDev::LookDevProfilePtr LookOf(const Walk& walk) const;
    Routine Measure(Report report, Walk walk, Studio studio) const;
};

}  // namespace Quillmarsh::Bench
