/*
 * Plays a list of walks one after another and appends a table row for each to the report. `Run`
 * lets the device cool, enters the walk's scene and hands it to `Measure`, which sets the scene
 * up, moves the rig along a shore path and samples frames until the stopwatch ends. The switches
 * are undone and the tide put back to 0 before the row is written. `BakeWatch` is fed in the same
 * loop and tells how many ground tiles were baked meanwhile.
 */
#include "Bench/BeachEndlessBench.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Bench/Samples.h"
#include "Bench/ShorePath.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Quillmarsh::Bench {
namespace {

using Walk = BeachEndlessBench::Walk;

constexpr int IdleFrameRate = 10;

void SetTide(float level)
{
    // The model on the CPU and the shaders each hold the tide, and both must change together or
    // the computed shore and the drawn one part.
    Beach::BeachFunction::TideLevel = level;
    ShaderGlobals().Set("_LD_TideLevel", level);
}

void Aim(LookDevCameraRig& rig, const Walk& walk)
{
    if (walk.horizon) rig.Turn(LookDevCameraRig::HorizonView);
    if (walk.lookUp) rig.Turn(LookDevCameraRig::LookUpView);
    if (walk.view != Vec2(0)) rig.Turn(walk.view);
}

/// Counts the tiles that are baked during a measurement, and keeps the times of the frames that baked them.
class BakeWatch {
public:
    /// Once a frame.
    void Take(bool counts)
    {
        // Warm-up frames must be passed in as well, for they move `_seen` on. If the counter goes
        // from 40 to 46 in the warm-up and to 47 in the first measured frame, 1 bake is counted
        // and not 7.
        const int baked = Baked() - std::exchange(_seen, Baked());
        if (!counts || baked == 0) return;
        _bakes += baked;
        _frameMs.push_back(Time::UnscaledDelta() * 1000);
    }

    std::string Columns() const
    {
        // A dash in the first cell means that the scene has no tiles, while 0 means that none were
        // baked.
        return fmt::format("{} | {}", _tiles ? std::to_string(_bakes) : "-",
                           _frameMs.empty() ? "-"
                                            : fmt::format("{:.1f} / {:.1f}", Pct(_frameMs, 0.5f), Pct(_frameMs, 1)));
    }

private:
    int Baked() const { return _tiles ? _tiles->TilesBaked() : 0; }

    Ref<Beach::GroundTiles> _tiles = Scene::First<Beach::GroundTiles>();
    int _seen = Baked();
    int _bakes = 0;
    std::vector<float> _frameMs;
};

}  // namespace

Routine BeachEndlessBench::Run(Path reportFile, StatusCallback status)
{
    const Report report{reportFile, "EndlessBench"};
    report.Append(fmt::format("\n## Endless beach: runtime ground tiles (prototype scene)\n\n"
                              "Shader precision model: {0}; {1:.0f} s cool-down at 10 fps before each run.\n\n"
                              "| Run | GPU ms | CPU ms | Frame ms p99 | Worst frame ms | Tile bakes "
                              "| Bake-frame ms (median / worst) | fps |\n"
                              "|---|---|---|---|---|---|---|---|\n",
                              PrecisionModel, cooldownSeconds));

    for (const Walk& walk : tideProfile ? TideProfile() : wadingProfile ? WadingProfile() : Runs()) {
        // A walk that sets only `ablate` has `off` at None, so it runs with or without
        // `ablations`.
        if (walk.off != Off::None && !ablations && !walk.always) continue;
        if (status) status("endless / cooling down before " + walk.name);
        co_await CoolDown();
        if (status) status("endless / " + walk.name);
        co_await Studio::Enter(walk.scene);
        if (const Result<Studio> studio = Studio::Of(walk.scene))
            co_await Measure(report, walk, *studio);
        else
            report.Skip(walk.name, studio.Reason());
    }
}

Routine BeachEndlessBench::CoolDown() const
{
    const int asked = std::exchange(Screen::FramePacing().targetFrameRate, IdleFrameRate);
    co_await DelayUnscaled(cooldownSeconds);
    Screen::FramePacing().targetFrameRate = asked;
}

LookDev::LookDevProfilePtr BeachEndlessBench::LookOf(const Walk& walk) const
{
    // With no profile there is nothing to copy, and the walk's cloud cover has no effect.
    if (!profile || walk.cloud <= 0) return profile;
    // The profile is shared between the walks, so the cover is changed in a copy.
    const auto cloudy = std::make_shared<LookDev::LookDevProfile>(*profile);
    cloudy->cloudCover = walk.cloud;
    return cloudy;
}

Routine BeachEndlessBench::Measure(Report report, Walk walk, Studio studio) const
{
    studio.SetUp(LookOf(walk));
    Aim(*studio.rig, walk);
    Switches switches = SwitchOff(walk.off);
    switches.Ablate(walk.ablate);
    SetTide(walk.tide);

    const Ref<Transform> rig = studio.rig->Object();
    const ShorePath path = walk.wadeOut > 0 ? ShorePath::Wading(walk.wadeOut) : ShorePath::Through(rig->Position());
    float s = walk.startS + (walk.atHeadland ? ShorePath::FirstHeadland() : 0);
    rig->SetPosition(path.At(s));

    FrameSamples frames;
    BakeWatch bakes;
    for (const Stopwatch watch(warmupSeconds, walk.seconds); !watch.Over();) {
        // Read before the wait, so that the frame during which the warm-up ends is not sampled.
        const bool measuring = watch.Warm();
        // The rig stands still through the warm-up, then moves by real time: 1.1 m/s for 60 s
        // covers about 66 m at any frame rate.
        if (measuring) rig->SetPosition(path.At(s += walk.speed * Time::UnscaledDelta()));
        co_await NextFrame();
        if (measuring) frames.Take();
        bakes.Take(measuring);
    }
    switches.Undo();
    SetTide(0);

    // `Columns` fills two cells, so these seven values make the table's eight columns.
    report.Row(fmt::format("| {} | {:.2f} | {:.2f} | {:.1f} | {:.1f} | {} | {:.0f} |", walk.name, Pct(frames.gpu, 0.5f),
                           Pct(frames.cpu, 0.5f), Pct(frames.whole, 0.99f), frames.Worst(), bakes.Columns(),
                           frames.Rate(walk.seconds)));
}

}  // namespace Quillmarsh::Bench
