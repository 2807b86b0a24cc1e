// What all the shore's life costs, seen along the water from 800 m of beach: by day, at dusk and at night.

#include "Allocations.h"
#include "Beach/Model/WorldClock.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "GameDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace Quillmarsh {
namespace {

using Clock = std::chrono::steady_clock;

// Stands 100 m apart, from 0 to 800 m. It is also the iteration count of each benchmark, which
// `Report` relies on when it divides by it.
constexpr int Places = 9;
constexpr int FramesPerWave = 540;

FrameStats Drawn(Drive::GameDriver& game)
{
    game.App().Capture();
    return Graphics::Stats();
}

/// Frames in which nothing but life runs. Gives the milliseconds of the median one, and the allocations of
/// those in which no pool grew.
double LiveAlone(const SceneObject& life, double& allocationsPerFrame)
{
    // Only components that are enabled now are remembered, so those that were already off stay off
    // when the rest are restored.
    std::vector<Ref<Component>> others;
    for (Component& component : Scene::All<Component>()) {
        const SceneObject* root = &component.Object();
        // Climbs to the topmost parent, so that a component anywhere below `life` counts as life.
        while (root->Parent())
            root = root->Parent();
        if (root != &life && component.Enabled()) others.emplace_back(component);
    }
    for (const Ref<Component>& other : others)
        other->SetEnabled(false);

    std::vector<double> milliseconds(FramesPerWave);
    std::int64_t allocations = 0;
    for (double& frame : milliseconds) {
        // The frame is put together by hand from here on, without the application's step, so time
        // has to be advanced here too. Update, animation and late update then follow in that
        // order.
        Time::Advance(Drive::GameDriver::StepSeconds);
        const std::int64_t allocatedBefore = s_allocations;
        const std::size_t objectsBefore = Scene::ObjectCount();
        const Clock::time_point began = Clock::now();
        Scene::Update();
        Animator::AdvanceAll(Time::Delta());
        Scene::LateUpdate();
        frame = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        // A frame that changed the number of objects adds nothing to the sum.
        if (Scene::ObjectCount() == objectsBefore) allocations += s_allocations - allocatedBefore;
    }
    allocationsPerFrame = static_cast<double>(allocations) / FramesPerWave;

    // A component may have been destroyed while life ran, so each reference is tested before use.
    for (const Ref<Component>& other : others)
        if (other) other->SetEnabled(true);
    std::ranges::sort(milliseconds);
    return milliseconds[FramesPerWave / 2];
}

void Report(benchmark::State& state, const std::string& name, const std::vector<double>& perPlace)
{
    state.counters[name] = std::accumulate(perPlace.begin(), perPlace.end(), 0.0) / Places;
    state.counters[name + "_worst"] = std::ranges::max(perPlace);
}

void AllLife(benchmark::State& state, double hour)
{
    Drive::GameDriver game;
    game.screen = {320, 148};
    // Dusk, at 19.25, is 1925 seconds after the epoch.
    game.SetClock(Beach::WorldClock::Epoch + 100 * hour);
    game.SetWeather(LookDev::WeatherKind::Clear);
    if (const Result<> started = game.Start(); !started) return state.SkipWithError(started.Reason().c_str());
    // Pins the clock to its present reading, so that the frames run at every place do not move the
    // hour on.
    Beach::WorldClock::SetPinned(Beach::WorldClock::Now());
    SceneObject& life = *Scene::Find("Life");

    std::vector<double> milliseconds, allocations, draws, triangles;
    for ([[maybe_unused]] auto iteration : state) {
        // `draws` has one entry per finished place, so its size gives the next position: 0, 100,
        // and so on to 800.
        if (!game.Stand(100.0f * draws.size(), 3, 25, 10)) return state.SkipWithError("no walker");
        game.Wait(20);
        life.SetActive(false);
        // The comma draws two pictures and keeps the figures of the second, so the first one after
        // life is hidden does not count.
        const FrameStats without = (Drawn(game), Drawn(game));
        life.SetActive(true);
        const FrameStats with = Drawn(game);
        // Life's share is what the picture with it has beyond the one without it, from the same
        // stand.
        draws.push_back(with.draws - without.draws);
        triangles.push_back(static_cast<double>(with.triangles - without.triangles));
        // `emplace_back` adds a zero and returns a reference to it, which `LiveAlone` fills in.
        // Nothing else may be added to `allocations` during that call, or the reference could
        // dangle.
        milliseconds.push_back(LiveAlone(life, allocations.emplace_back()));
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    Report(state, "logic_ms", milliseconds);
    Report(state, "allocations", allocations);
    Report(state, "draws", draws);
    Report(state, "triangles", triangles);
}

BENCHMARK_CAPTURE(AllLife, Day, 9)->Iterations(Places)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllLife, Dusk, 19.25)->Iterations(Places)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllLife, Night, 21.5)->Iterations(Places)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillmarsh
