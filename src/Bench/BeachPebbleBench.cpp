/*
 * Measures one scene once for each entry of `Variants`, with either the baked stones or the GPU's
 * scatter showing. `Run` finds both before the first variant, since from then on one or the other
 * is switched off. For each variant it sets up the studio, turns the view if asked, lets `Choose`
 * swap the stones and then has `Measure` sample frames and write a row.
 */
#include "Bench/BeachPebbleBench.h"

#include "Beach/Ground/PebbleScatter.h"
#include "Beach/Model/BeachFunction.h"
#include "Bench/Samples.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

namespace Quillmarsh::Bench {
namespace {

using Beach::PebbleScatter;

// The baked rows give no density or radius, as `Choose` does not read them there. The standing
// horizon rows climb in cost, and each changes density or radius alone, except the step from
// density 4 at 20 m to density 8 at 30 m, which changes both.
constexpr BeachPebbleBench::Variant Variants[] = {
    {.name = "gameplay: baked stones (T1)", .baked = true},
    {.name = "gameplay: GPU, density 1, radius 12 m", .density = 1, .radius = 12},
    {.name = "gameplay: GPU, density 1, radius 12 m, walking", .density = 1, .radius = 12, .walk = true},
    {.name = "horizon: baked stones (T1)", .baked = true, .horizon = true},
    {.name = "horizon: GPU, density 1, radius 12 m", .density = 1, .radius = 12, .horizon = true},
    {.name = "horizon: GPU, density 1, radius 20 m", .density = 1, .radius = 20, .horizon = true},
    {.name = "horizon: GPU, density 4, radius 20 m", .density = 4, .radius = 20, .horizon = true},
    {.name = "horizon: GPU, density 8, radius 30 m", .density = 8, .radius = 30, .horizon = true},
    {.name = "horizon: GPU, density 16, radius 30 m", .density = 16, .radius = 30, .horizon = true},
    {.name = "horizon: GPU, density 4, radius 20 m, walking",
     .density = 4,
     .radius = 20,
     .walk = true,
     .horizon = true},
};

/// Also on an inactive object.
PebbleScatter* FindScatter()
{
    // Goes through the roots because the scatter may sit at any depth below one; the first found
    // is taken.
    for (const SceneObject* root : Scene::Roots())
        if (auto* scatter = root->GetInChildren<PebbleScatter>()) return scatter;
    return nullptr;
}

void Choose(const BeachPebbleBench::Variant& variant, const Ref<SceneObject>& stones, PebbleScatter& scatter)
{
    if (stones) stones->SetActive(variant.baked);
    scatter.SetEnabled(!variant.baked);
    // The scatter keeps the density and radius of the variant before, which does no harm while it
    // is disabled.
    if (variant.baked) return;
    scatter.density = variant.density;
    scatter.radius = variant.radius;
}

}  // namespace

Routine BeachPebbleBench::Run(Path reportFile, StatusCallback status)
{
    const Report report{reportFile, "PebbleBench"};
    report.Append("\n## Endless beach: GPU pebbles (prototype scene, T1 gameplay view)\n\n"
                  "| Variant | Pebbles drawn | GPU ms | CPU ms | Worst frame ms | fps |\n"
                  "|---|---|---|---|---|---|\n");

    co_await Studio::Enter(scene);
    const Result<Studio> studio = Studio::Of(scene);
    const Ref<PebbleScatter> scatter = FindScatter();
    const Ref<SceneObject> stones = FindStones();
    if (!studio || !scatter) {
        // If the studio is there, it must be the scatter that is missing; otherwise the studio
        // gives its own reason.
        report.Skip("the pebbles", studio ? scene + " has no pebble scatter" : studio.Reason());
        co_return;
    }

    for (const Variant& variant : Variants) {
        if (status) status(fmt::format("pebbles / {}", variant.name));
        studio->SetUp(profile);
        if (variant.horizon) studio->rig->Turn(LookDevCameraRig::HorizonView);
        Choose(variant, stones, *scatter);
        co_await Measure(report, variant, studio->rig->Object(), scatter);
    }
    if (stones) stones->SetActive(false);
}

SceneObject* BeachPebbleBench::FindStones()
{
    // Looks at the roots only, so an object of that name further down is not found.
    for (SceneObject* root : Scene::Roots())
        if (root->name == "Stones") return root;
    return nullptr;
}

Routine BeachPebbleBench::Measure(Report report, Variant variant, Ref<Transform> rig, Ref<PebbleScatter> scatter) const
{
    const Vec3 start = rig->Position();
    // The height is set to 0 so that the walk stays level. A standing variant gets a velocity of
    // zero and goes through the same loop.
    const Vec3 velocity = AtHeight(Beach::BeachFunction::Along, 0) * (variant.walk ? walkSpeed : 0);

    FrameSamples frames;
    std::vector<float> drawn;
    for (const Stopwatch watch(warmupSeconds, measureSeconds); !watch.Over();) {
        // Worked out from the start and the time passed, so that no error adds up over the frames.
        // The warm-up is walked too: at 1.1 m/s the rig is 3.3 m along when sampling starts and
        // about 8.8 m at the end.
        rig->SetPosition(start + velocity * watch.Elapsed());
        co_await NextFrame();
        if (!watch.Warm()) continue;
        frames.Take();
        drawn.push_back(static_cast<float>(scatter->VisibleCount()));
    }
    // The next variant reads its start from the rig, so a walk must not leave it displaced.
    rig->SetPosition(start);

    // The scatter's count says nothing about baked stones, so their rows show a word in its place.
    report.Row(fmt::format("| {} | {} | {:.2f} | {:.2f} | {:.1f} | {:.0f} |", variant.name,
                           variant.baked ? "(baked)" : fmt::format("{:.0f}", Median(drawn)), Median(frames.gpu),
                           Median(frames.cpu), frames.Worst(), frames.Rate(measureSeconds)));
}

}  // namespace Quillmarsh::Bench
