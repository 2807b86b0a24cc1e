#pragma once

#include "Bench/Report.h"
#include "Bench/Studio.h"

namespace Quillmarsh::Beach {
class PebbleScatter;
}

namespace Quillmarsh::Bench {

/// Compares stones that were laid out beforehand with those that the GPU scatters, at several densities and radii.
class BeachPebbleBench : public Component {
public:
    struct Variant {
        std::string_view name;
        bool baked = false;  ///< The baked stones in place of the scatter.
        float density = 0;
        float radius = 0;
        bool walk = false;
        bool horizon = false;
    };

    std::string scene = "Prototype_Pebbles";
    LookDev::LookDevProfilePtr profile;  ///< None keeps the scene's.
    float warmupSeconds = 3;
    float measureSeconds = 5;
    float walkSpeed = 1.1f;  ///< Metres a second.

    /// Appends its section to the report. The stones stay off afterwards, and the scatter as it was last measured.
    Routine Run(Path reportFile, StatusCallback status);
    /// The root object named "Stones", active or not, or null.
    static SceneObject* FindStones();

private:
    Routine Measure(Report report, Variant variant, Ref<Transform> rig, Ref<Beach::PebbleScatter> scatter) const;
};

}  // namespace Quillmarsh::Bench
