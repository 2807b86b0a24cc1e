// The three lists of runs.

#include "Bench/BeachEndlessBench.h"

namespace Quillmarsh::Bench {
namespace {

using Off = BeachEndlessBench::Off;
using Walk = BeachEndlessBench::Walk;

constexpr float WalkingSpeed = 1.1f;
// As pitch and yaw. It is not zero, so `Aim` turns the rig to it.
constexpr Vec2 OutToSea{30, 110};

// These runs stand still in the water, as `speed` stays 0. They set `always`, so those that switch
// a part off also run without `ablations`.
Walk Wading(std::string name, float seconds, unsigned off = Off::None, int ablate = 0)
{
    return {.name = std::move(name),
            .seconds = seconds,
            .off = off,
            .wadeOut = 4,
            .view = OutToSea,
            .always = true,
            .ablate = ablate};
}

/// Puts the runs that name no scene into this one.
std::vector<Walk> In(const std::string& scene, std::vector<Walk> walks)
{
    // Only an empty scene is filled in, so the reference runs, which name theirs, keep it.
    for (Walk& walk : walks)
        if (walk.scene.empty()) walk.scene = scene;
    return walks;
}

/// The same reference before and after shows how far the device has drifted meanwhile.
std::vector<Walk> BetweenReferences(const std::string& scene, std::vector<Walk> walks)
{
    // Apart from their names the two rows are alike, so a difference between them is not the
    // scenery's. If the first reads 6.0 ms and the last 6.6 ms, the device has slowed by a tenth,
    // and the rows between must be read with that in mind.
    walks.insert(walks.begin(), {.name = "T1 (fixed baked patch), gameplay", .scene = scene, .seconds = 5});
    walks.push_back({.name = "T1 (fixed baked patch), gameplay, again", .scene = scene, .seconds = 5});
    return walks;
}

}  // namespace

std::vector<Walk> BeachEndlessBench::Runs() const
{
    // The gameplay runs that set `off` lack `always`, so `Run` skips these six unless `ablations`
    // is set. The wading runs are made either way. Of the 22 runs, counting the two references, 16
    // remain by default. The approach to the headland starts at -250 m and covers 1.1 * 20 = 22 m,
    // so it ends some 228 m before the centre.
    const std::vector<Walk> walks = {
        {.name = "endless, gameplay, standing", .seconds = 5},
        {.name = "endless, horizon, standing", .horizon = true, .seconds = 5},
        {.name = "endless, look-up, standing", .lookUp = true, .seconds = 5},
        {.name = "T1 (fixed baked patch), look-up", .scene = referenceScene, .lookUp = true, .seconds = 5},
        {.name = "endless, gameplay: no GPU pebbles", .seconds = 5, .off = Off::Pebbles},
        {.name = "endless, gameplay: ground unlit", .seconds = 5, .off = Off::GroundLit},
        {.name = "endless, gameplay: sand features off", .seconds = 5, .off = Off::SandFeatures},
        {.name = "endless, gameplay: no far sea plane", .seconds = 5, .off = Off::FarSea},
        {.name = "endless, gameplay: ground grid 50 cm", .seconds = 5, .off = Off::FineGrid},
        {.name = "endless, gameplay: tiles off (live fields)", .seconds = 5, .off = Off::Tiles},
        {.name = "endless, gameplay, walking 1.1 m/s", .speed = WalkingSpeed, .seconds = 60},
        {.name = "endless, horizon, walking 1.1 m/s", .horizon = true, .speed = WalkingSpeed, .seconds = 30},
        {.name = "endless, gameplay, running 5 m/s", .speed = 5, .seconds = 30},
        Wading("endless, wading 4 m out, looking out to sea", 10),
        Wading("endless, wading: no GPU pebbles", 5, Off::Pebbles),
        Wading("endless, wading: far sea plane hidden", 5, Off::FarSea),
        Wading("endless, wading: ground unlit", 5, Off::GroundLit),
        Wading("endless, wading: sand features off", 5, Off::SandFeatures),
        {.name = "endless, approaching a headland (250 m before its point), walking",
         .speed = WalkingSpeed,
         .seconds = 20,
         .atHeadland = true,
         .startS = -250,
         .view = {-4, 25}},
        {.name = "endless, gameplay at a headland's point", .seconds = 5, .atHeadland = true},
    };
    // The references name their own scene, so `In` sends only the unnamed runs to the endless one.
    return In(endlessScene, BetweenReferences(referenceScene, walks));
}

std::vector<Walk> BeachEndlessBench::WadingProfile() const
{
    // Takes `ablate` before `off`, the other way round from `Wading`, because nearly all the rows
    // below set only the former.
    const auto row = [](const std::string& name, int ablate, unsigned off = Off::None) {
        return Wading("wading: " + name, 6, off, ablate);
    };
    // Each row between the two baselines changes one thing, so its cost is the baseline less that
    // row. The `ablate` values are single bits and could be added to leave out several features at
    // once. The unlit ground goes through `off` instead, since it swaps the material. The second
    // baseline shows the drift within this scene, as the outer references do for theirs.
    const std::vector<Walk> walks = {
        row("baseline", 0),
        row("no caustics", 32),
        row("no water ripple normals", 64),
        row("no water sky reflection", 128),
        row("no shadows", 256),
        row("no foam", 512),
        row("no swell", 1024),
        row("no fog", 2048),
        row("no ground map lookups", 4096),
        row("no relief", 1),
        row("no water layer", 8),
        row("ground unlit", 0, Off::GroundLit),
        row("baseline, again", 0),
    };
    return In(endlessScene, BetweenReferences(referenceScene, walks));
}

std::vector<Walk> BeachEndlessBench::TideProfile() const
{
    constexpr float Mid = 0, High = 0.5f, Low = -0.5f, Cloudy = 0.6f;
    // Sets `always` because some rows below combine it with `Off::Waves`, and `Run` would
    // otherwise skip those without `ablations`. `walking` needs no such flag, as its rows switch
    // nothing off.
    const Walk standing{.name = ": gameplay, standing", .seconds = 6, .always = true};
    const Walk walking{.name = ": gameplay, walking 1.1 m/s", .speed = WalkingSpeed, .seconds = 20};
    const Walk wading = Wading(": wading 4 m out, looking out to sea", 6);
    // `kind` is a copy, so the three patterns stay as they are for the next row. The label goes in
    // front of the pattern's name: "mid tide" and ": gameplay, standing" become "mid tide:
    // gameplay, standing". Tide, `off` and cloud are overwritten each time, so values set in a
    // pattern would be lost.
    const auto row = [&](const std::string& label, Walk kind, float tide, unsigned off = Off::None, float cloud = 0) {
        kind.name = label + kind.name;
        kind.scene = endlessScene;
        kind.tide = tide;
        kind.off = off;
        kind.cloud = cloud;
        return kind;
    };
    // The rows name their scene themselves and need no `In`. No fixed patch frames them; the two
    // mid-tide rows repeated at the end show the drift instead.
    return {
        row("mid tide", standing, Mid),
        row("mid tide, no waves", standing, Mid, Off::Waves),
        row("mid tide", walking, Mid),
        row("mid tide", wading, Mid),
        row("mid tide, no waves", wading, Mid, Off::Waves),
        row("high water", standing, High),
        row("high water, no waves", standing, High, Off::Waves),
        row("high water", walking, High),
        row("high water", wading, High),
        row("high water, no waves", wading, High, Off::Waves),
        row("high water, waves without the depth pass", wading, High, Off::WaveDepthPass),
        row("low water", standing, Low),
        row("low water", wading, Low),
        row("low water, no waves", wading, Low, Off::Waves),
        row("high water, cloudy", standing, High, Off::None, Cloudy),
        row("high water, cloudy", wading, High, Off::None, Cloudy),
        row("mid tide, again", standing, Mid),
        row("mid tide, again", wading, Mid),
    };
}

}  // namespace Quillmarsh::Bench
