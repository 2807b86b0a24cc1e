// A frame of the whole game at 09:00 in clear weather, beside the water: what its logic costs, and what it allocates.

#include "Allocations.h"
#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Beach/Model/WorldClock.h"
#include "Demo/Controls/DemoPlayer.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "GameDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Quillmarsh {
namespace {

using Drawing = Application::Drawing;

// A game hour lasts 100 seconds of this clock, so nine of them are 900.
constexpr double NineOClock = Beach::WorldClock::Epoch + 900;
constexpr float AboveTheWater = 3;
// Sixty frames a second for sixty seconds.
constexpr int FramesPerMinute = 3600;

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Each step runs only if the one before it succeeded, so `ready` keeps the first failure's reason.
// On failure the state is already marked as skipped, and the caller has to return before its loop.
bool BeginWalk(Drive::GameDriver& game, benchmark::State& state)
{
    game.screen = {640, 296};
    game.SetClock(NineOClock);
    game.SetWeather(LookDev::WeatherKind::Clear);
    Result<> ready = game.Start();
    if (ready) game.Wait(2);
    if (ready) ready = game.Press("Begin");
    if (ready) ready = game.Stand(500, AboveTheWater, 20, 15);
    if (ready)
        game.Wait(20);
    else
        state.SkipWithError(ready.Reason().c_str());
    return static_cast<bool>(ready);
}

void KeepWalking(Demo::DemoPlayer& walker)
{
    using namespace Beach::BeachFunction;
    // The goal lies 5 further along than the feet are now. Setting it anew each frame keeps it
    // ahead, so the walker does not arrive and stop.
    const float ahead = Demo::PlayerStart::AlongShore(walker.Feet()) + 5;
    walker.WalkTo(AtHeight(WaterlinePoint(walker.ground->tiles->beach, ahead, true) - Sea * AboveTheWater, 0));
}

/// Two minutes, in which stretches load and the tide delivers. A frame's logic ends where its drawing begins.
/// The wall clock counts waiting too, for the disk but also for a core; the thread's own clock holds on a busy machine.
void WalkingLogic(benchmark::State& state, clockid_t clock)
{
    Drive::GameDriver game;
    if (!BeginWalk(game, state)) return;
    // Holds the moment at which this frame's drawing began, and stays empty in a frame that draws
    // nothing.
    std::optional<double> drawingBegan;
    const Connection watching = Graphics::BeginFrame().Connect([&] { drawingBegan = Milliseconds(clock); });

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        KeepWalking(*Scene::First<Demo::DemoPlayer>());
        // Work that earlier frames left in the pool ends here, before the clock is read, so it
        // does not compete with the frame being timed.
        TaskPool::WaitUntilIdle();
        // Without this, a frame that draws nothing would reuse the last frame's stamp, which is
        // earlier than `began`, and its time would come out negative.
        drawingBegan.reset();
        const double began = Milliseconds(clock);
        game.Step();
        // Where no drawing began, the whole step counts as logic.
        milliseconds.push_back(drawingBegan.value_or(Milliseconds(clock)) - began);
        state.SetIterationTime(milliseconds.back() / 1000);
    }

    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // Multiplying first keeps the integer division exact: 7200 frames give index 7128, with 71
    // slower or equal frames above it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

/// On the main thread.
void StandingAllocations(benchmark::State& state, Drawing drawing)
{
    Drive::GameDriver game;
    if (!BeginWalk(game, state)) return;
    // Ten uncounted frames in the same drawing mode, so that what only the first ones allocate
    // stays out of the average.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        game.App().Step(Drive::GameDriver::StepSeconds, drawing);

    // The counter belongs to the thread, so allocations made by pool threads are not in the
    // difference.
    const std::int64_t before = s_allocations;
    for ([[maybe_unused]] auto iteration : state)
        game.App().Step(Drive::GameDriver::StepSeconds, drawing);
    state.counters["allocations_per_frame"] = {static_cast<double>(s_allocations - before),
                                               benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(WalkingLogic, Wall, CLOCK_MONOTONIC)
    ->Iterations(2 * FramesPerMinute)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkingLogic, Thread, CLOCK_THREAD_CPUTIME_ID)
    ->Iterations(2 * FramesPerMinute)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StandingAllocations, Logic, Drawing::OnlyIfNeeded)
    ->Iterations(FramesPerMinute)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StandingAllocations, Drawn, Drawing::Picture)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillmarsh
