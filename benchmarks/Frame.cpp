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

using Clock = std::chrono::steady_clock;
using Drawing = Application::Drawing;

constexpr double NineOClock = Beach::WorldClock::Epoch + 900;
constexpr float AboveTheWater = 3;
constexpr int FramesPerMinute = 3600;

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
    const float ahead = Demo::PlayerStart::AlongShore(walker.Feet()) + 5;
    walker.WalkTo(AtHeight(WaterlinePoint(walker.ground->tiles->beach, ahead, true) - Sea * AboveTheWater, 0));
}

/// Two minutes, in which stretches load and the tide delivers. A frame's logic ends where its drawing begins.
void WalkingLogic(benchmark::State& state)
{
    Drive::GameDriver game;
    if (!BeginWalk(game, state)) return;
    std::optional<Clock::time_point> drawingBegan;
    const Connection watching = Graphics::BeginFrame().Connect([&] { drawingBegan = Clock::now(); });

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        KeepWalking(*Scene::First<Demo::DemoPlayer>());
        TaskPool::WaitUntilIdle();
        drawingBegan.reset();
        const Clock::time_point began = Clock::now();
        game.Step();
        const std::chrono::duration<double> logic = drawingBegan.value_or(Clock::now()) - began;
        state.SetIterationTime(logic.count());
        milliseconds.push_back(logic.count() * 1000);
    }

    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

/// On the main thread.
void StandingAllocations(benchmark::State& state, Drawing drawing)
{
    Drive::GameDriver game;
    if (!BeginWalk(game, state)) return;
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        game.App().Step(Drive::GameDriver::StepSeconds, drawing);

    const std::int64_t before = s_allocations;
    for ([[maybe_unused]] auto iteration : state)
        game.App().Step(Drive::GameDriver::StepSeconds, drawing);
    state.counters["allocations_per_frame"] = {static_cast<double>(s_allocations - before),
                                               benchmark::Counter::kAvgIterations};
}

BENCHMARK(WalkingLogic)->Iterations(2 * FramesPerMinute)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StandingAllocations, Logic, Drawing::OnlyIfNeeded)
    ->Iterations(FramesPerMinute)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StandingAllocations, Drawn, Drawing::Picture)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillmarsh
