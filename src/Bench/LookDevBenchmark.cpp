/*
 * Runs a series of timed measurements over a list of shots and writes them as rows of a Markdown
 * table. For each shot it enters the scene, sets up look and camera, and times the frames with
 * everything on and then, if asked, with parts switched off. Run drives it all as one routine that
 * spreads over many frames, and ends by handing the report file to the other benches. Only then
 * does _done let Update react to taps. Each variant's switches must be undone before the next
 * variant starts, as both work on the same scene.
 */
#include "Bench/LookDevBenchmark.h"

#include "Bench/BeachEndlessBench.h"
#include "Bench/BeachPebbleBench.h"
#include "Bench/LookDevTierBench.h"
#include "Bench/Samples.h"
#include "Bench/Studio.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Bench {
namespace {

/// A device takes longer to settle after a scene has been loaded.
constexpr float FirstWarmupFactor = 3;
// Replaces targetFrameRate once the run is over, so a run that aimed at 120 browses at 60.
constexpr int BrowsingFrameRate = 60;

// The separator is argument 0 and stands between the three parts. With " | " the same text fills
// three cells of a table row.
std::string Describe(const LookDevBenchmark::Shot& shot, std::string_view separator = " / ")
{
    return fmt::format("{1}{0}{2}{0}{3}", separator, shot.scene, shot.profileName,
                       shot.lookUp ? "look-up" : "gameplay");
}

}  // namespace

// The caller must keep the result and call Undo on it, since dropping a Switches puts nothing
// back. Masks combine: 15 takes ground shader, stones, post and shadows together. Without a
// trivialGround the GroundShader bit changes nothing.
Switches LookDevBenchmark::SwitchOff(unsigned off) const
{
    Switches switches;
    if (off & Off::GroundShader && trivialGround)
        for (const char* name : {"Beach", "FarBeach"})
            if (const SceneObject* ground = Scene::Find(name))
                switches.Set(ground->Get<MeshRenderer>(), &MeshRenderer::material, trivialGround);
    // The flag is static and belongs to no object in the scene, so it needs an undo step of its
    // own.
    if (off & Off::GroundBake) {
        LookDev::LookDevProfileApplier::forceProceduralGround = true;
        switches.OnUndo([] { LookDev::LookDevProfileApplier::forceProceduralGround = false; });
    }
    if (off & Off::Stones) switches.Deactivate("Stones");
    if (off & Off::Post) switches.Set(Camera::Main(), &Camera::postProcessing, false);
    if (off & Off::Shadows)
        for (DirectionalLight& light : Scene::All<DirectionalLight>())
            switches.Set(&light, &DirectionalLight::shadows, false);
    return switches;
}

// The shot comes by value because the routine goes on over later frames, when a caller's reference
// might be gone. It ends quietly if the scene or its studio is lacking, so a caller that needs
// them asks Studio::Of again. The look-up turn comes after SetUp, which would otherwise turn the
// rig back to its authored view.
Routine LookDevBenchmark::Show(Shot shot)
{
    co_await Studio::Enter(shot.scene);
    const Result<Studio> studio = Studio::Of(shot.scene);
    if (!studio) co_return;
    studio->SetUp(shot.profile);
    if (shot.lookUp) studio->rig->Turn(LookDevCameraRig::LookUpView);
}

void LookDevBenchmark::OnCreate()
{
    // The run loads one scene after another, and this object has to outlive each of them to finish
    // it.
    Scene::KeepAcrossLoads(Object());
    // With vertical sync on, the display's refresh would hold frames back and hide differences
    // between variants.
    Screen::FramePacing() = {.verticalSync = false, .targetFrameRate = targetFrameRate, .keepAwake = true};
    _report = {Folders::Persistent() / "lookdev_bench.md", "LookDevBench"};
    _label = Object().GetOrAdd<DebugLabel>();
}

// Taps count only after the run, as loading another shot would spoil a measurement. With three
// shots they show index 1, 2, 0 and so on. The check for no shots also keeps the modulo from
// dividing by zero.
void LookDevBenchmark::Update()
{
    if (!_done || shots.empty() || !Input::PointerPressed()) return;
    _browse = (_browse + 1) % shots.size();
    _label->status = Describe(shots[_browse]);
    StartRoutine(Show(shots[_browse]));
}

// WriteOpening comes first because it replaces the file, while all that follows appends to it.
Routine LookDevBenchmark::Run()
{
    WriteOpening();
    for (const Shot& shot : shots)
        co_await MeasureShot(shot);
    co_await HandOnTo<LookDevTierBench>();
    co_await HandOnTo<BeachPebbleBench>();
    co_await HandOnTo<BeachEndlessBench>();

    _report.Append("\nDone.\n");
    Log::Info("[LookDevBench] done: {}", _report.file.string());
    _done = true;
    Screen::FramePacing().targetFrameRate = BrowsingFrameRate;
    _label->status = "done - tap to cycle shots";
}

void LookDevBenchmark::WriteOpening() const
{
    // These seven columns must match what Measure writes: three from Describe, then the variant
    // and three numbers.
    _report.Begin(fmt::format("# Look-dev device benchmark\n\n{0}, {1}, {2}x{3} ", Device::Model(),
                              Graphics::DeviceName(), Screen::Width(), Screen::Height()) +
                  fmt::format("(render scale from the pipeline asset), target {0} fps. "
                              "Median of {1} s after {2} s warm-up.\n\n",
                              targetFrameRate, measureSeconds, warmupSeconds) +
                  "| Scene | Profile | Shot | Variant | GPU ms | CPU ms | fps |\n"
                  "|---|---|---|---|---|---|---|\n");
}

// With the default times the first variant takes 3 * 2 + 4 = 10 s. The twelve ablations take 2 + 4
// s each, so a shot with ablations needs about 82 s.
Routine LookDevBenchmark::MeasureShot(Shot shot)
{
    co_await Show(shot);
    // Show does not tell whether it succeeded, so the studio is asked for again, this time for the
    // reason to log.
    if (const Result<Studio> studio = Studio::Of(shot.scene); !studio) {
        _report.Skip(Describe(shot), studio.Reason());
        co_return;
    }
    co_await Measure(shot, {"all on"}, FirstWarmupFactor * warmupSeconds);
    if (shot.ablations)
        for (const Variant& variant : Ablations)
            co_await Measure(shot, variant, warmupSeconds);
}

Routine LookDevBenchmark::Measure(Shot shot, Variant variant, float warmup)
{
    // Parts go off before the warm-up, so that the scene has settled without them when the first
    // frame is taken.
    Switches switches = SwitchOff(variant.off);
    switches.Ablate(variant.ablate);
    _label->status = fmt::format("{} / {}", Describe(shot), variant.name);

    FrameSamples frames;
    // With 2 s and 4 s, frames count from second 2 until second 6. The wait comes before the
    // check, so each pass looks at a new frame.
    for (const Stopwatch watch(warmup, measureSeconds); !watch.Over();) {
        co_await NextFrame();
        if (watch.Warm()) frames.Take();
    }
    switches.Undo();
    // GPU and CPU are medians, which a few long frames hardly move. The last number is a mean
    // rate: 240 frames in 4 s give 60.
    _report.Row(fmt::format("| {} | {} | {:.2f} | {:.2f} | {:.0f} |", Describe(shot, " | "), variant.name,
                            Median(frames.gpu), Median(frames.cpu), frames.Rate(measureSeconds)));
}

// A bench that is not on this object is passed over. The others append to the same file and report
// their progress through this object's label.
template <class OtherBench>
Routine LookDevBenchmark::HandOnTo()
{
    if (auto* bench = Object().Get<OtherBench>())
        co_await bench->Run(_report.file, [this](std::string status) { _label->status = std::move(status); });
}

}  // namespace Quillmarsh::Bench
