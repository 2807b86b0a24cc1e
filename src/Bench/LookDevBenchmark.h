#pragma once

#include "Bench/DebugLabel.h"
#include "Bench/Report.h"
#include "Bench/Switches.h"
#include "Engine/Render/Resources.h"
#include "LookDev/Look/LookDevProfile.h"

namespace Quillmarsh::Bench {

/// Measures what the look costs on a device: each shot whole, and then with its features switched off one at a time.
///
/// It begins the report, hands it on to the other benches on its object and closes it. After that, taps step through
/// the shots. Its object outlives the scenes that it loads.
class LookDevBenchmark : public Component {
public:
    /// The parts of a scene that can be switched off.
    struct Off {
        enum : unsigned { None = 0, GroundShader = 1, Stones = 2, Post = 4, Shadows = 8, GroundBake = 16 };
    };

    struct Shot {
        std::string scene;
        std::string profileName;
        LookDev::LookDevProfilePtr profile;
        bool lookUp = false;     ///< In place of the rig's own view.
        bool ablations = false;  ///< Also measures each of `Ablations`.
    };

    struct Variant {
        std::string_view name;
        int ablate = 0;  ///< See `Switches::Ablate`.
        unsigned off = Off::None;
    };

    static constexpr Variant Ablations[] = {
        {"procedural ground (no bake)", 0, Off::GroundBake},
        {"no relief", 1, Off::None},
        {"no cracks", 2, Off::None},
        {"no cobble field", 4, Off::None},
        {"no water/foam", 8, Off::None},
        {"no colour variation", 16, Off::None},
        {"all features off", 31, Off::None},
        {"ground unlit", 0, Off::GroundShader},
        {"no stones", 0, Off::Stones},
        {"no post", 0, Off::Post},
        {"no shadows", 0, Off::Shadows},
        {"ground unlit, no stones/post/shadows", 0, Off::GroundShader | Off::Stones | Off::Post | Off::Shadows},
    };

    std::vector<Shot> shots;
    MaterialPtr trivialGround;  ///< Unlit, to learn what the ground's shader costs.
    float warmupSeconds = 2;    ///< Three times as long for a shot's first variant.
    float measureSeconds = 4;
    int targetFrameRate = 60;

    bool Done() const { return _done; }

    [[nodiscard]] Switches SwitchOff(unsigned off) const;
    static Routine Show(Shot shot);

private:
    void OnCreate() override;
    void Start() override { StartRoutine(Run()); }
    void Update() override;

    Routine Run();
    void WriteOpening() const;
    Routine MeasureShot(Shot shot);
    Routine Measure(Shot shot, Variant variant, float warmup);
    template <class OtherBench>
    Routine HandOnTo();

    Report _report;
    Ref<DebugLabel> _label;
    bool _done = false;
    std::size_t _browse = 0;  ///< The shot that the last tap showed.
};

}  // namespace Quillmarsh::Bench
