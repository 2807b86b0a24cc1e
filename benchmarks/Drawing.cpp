// What it costs to draw the whole game at 1280 x 720, at 09:00 in clear weather, walking along the water.

#include "Beach/Model/BeachFunction.h"
#include "Demo/Controls/DemoPlayer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Scene/Scene.h"
#include "GameDriver.h"

#include <benchmark/benchmark.h>

namespace Quillmarsh::Drive {
namespace {

void Prepare(GameDriver& game)
{
    game.screen = {1280, 720};
    game.SetClock(1767226500);
    game.SetWeather(LookDev::WeatherKind::Clear);
}

/// Reading the screen waits for the picture to be finished.
void DrawToTheEnd(GameDriver& game)
{
    game.App().Step(GameDriver::StepSeconds, Application::Drawing::Picture);
    benchmark::DoNotOptimize(RenderPipeline::ReadScreen());
}

void WalkingFrame(benchmark::State& state, float s)
{
    GameDriver game;
    Prepare(game);
    if (!game.Start() || !game.Press("Begin") || !game.Stand(s, 3, 20, 15)) return state.SkipWithError("no game");
    game.Wait(3);
    auto& walker = *Scene::First<Demo::DemoPlayer>();
    walker.WalkTo(walker.Feet() + AtHeight(Beach::BeachFunction::Along, 0) * 20.0f);
    game.App().Capture();
    state.counters["draws"] = Graphics::Stats().draws;
    state.counters["triangles"] = static_cast<double>(Graphics::Stats().triangles);

    Graphics::CountIndirectTriangles(false);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        const auto began = std::chrono::steady_clock::now();
        DrawToTheEnd(game);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    // The mean also holds the frames in which the driver compiles what has just come into view.
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

/// The first round fills the driver's shader cache, as a player's first launch does.
void LaunchToFirstFrame(benchmark::State& state)
{
    GameDriver game;
    Prepare(game);
    const auto launch = [&] {
        game.Quit();
        if (game.Start()) DrawToTheEnd(game);
    };
    launch();
    for ([[maybe_unused]] auto round : state)
        launch();
}

BENCHMARK_CAPTURE(WalkingFrame, Sand, 500)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WalkingFrame, Shingle, -300)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WalkingFrame, UnderACliff, 1290)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LaunchToFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Quillmarsh::Drive
