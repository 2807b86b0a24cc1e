// What the sand, the sea and the breakers add to a frame: the whole game, and the game with one of them left out.

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Scenery/EndlessGround.h"
#include "Beach/Scenery/EndlessSea.h"
#include "Beach/Scenery/WaveRibbons.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"
#include "GameDriver.h"

#include <benchmark/benchmark.h>

using namespace Quillmarsh;
using namespace Quillmarsh::Beach;

namespace {

// Bits that combine into the set of parts to leave out: `Breakers | Sea | SandShading` is 7, and
// `Nothing` leaves the game whole.
enum Part { Nothing = 0, Breakers = 1, Sea = 2, SandShading = 4, Ground = 8 };

void StartAtMorning(Drive::GameDriver& game)
{
    game.screen = {1280, 720};
    game.SetClock(1767226500);
    game.SetWeather(LookDev::WeatherKind::Clear);
    // Throws instead of skipping, since it has no benchmark state to report to.
    if (!game.Start() || !game.Stand(500, 3, 35, 10)) throw std::runtime_error("the game does not start");
    game.Wait(6);
}

void FrameWithout(benchmark::State& state, int parts)
{
    Drive::GameDriver game;
    StartAtMorning(game);
    Scene::First<WaveRibbons>()->SetEnabled(!(parts & Breakers));
    // The sea's component stays enabled, and only its plane is left out.
    Scene::First<EndlessSea>()->drawPlane = !(parts & Sea);
    // The ground is still drawn, but with a plainer material. Compared with the run that leaves
    // out only the water, this shows what the sand's shading costs, while leaving out `Ground`
    // takes the ground's own work away as well.
    if (parts & SandShading) Scene::First<EndlessGround>()->sand = Material::Load("UnlitGround");
    Scene::First<EndlessGround>()->SetEnabled(!(parts & Ground));
    // One picture is drawn with the parts already switched, before the timed loop begins.
    game.App().Capture();

    for (auto _ : state)
        game.App().Step(Drive::GameDriver::StepSeconds, Application::Drawing::Picture);
    // The count comes from the last frame drawn, not from a sum over all of them.
    state.counters["triangles"] = static_cast<double>(Graphics::Stats().triangles);
}

void BakeTile(benchmark::State& state)
{
    Drive::GameDriver game;
    StartAtMorning(game);
    GroundTiles& tiles = *Scene::First<GroundTiles>();
    for (auto _ : state) {
        // Discards what is baked, so that each round has the work to do again.
        tiles.Invalidate();
        tiles.BakeAround(Vec3(0), 1);
        // Reading the map back waits until the graphics card has finished the bake. Without it the
        // loop could time little more than the issuing of commands.
        tiles.MapAArray()->ReadImage();
    }
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    // Wall time decides the figure, so waiting for the graphics card is included, and the
    // processor time is that of all the process's threads.
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(20);
}

BENCHMARK_CAPTURE(FrameWithout, nothing, Nothing)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(FrameWithout, breakers, Breakers)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(FrameWithout, breakers_and_sea, Breakers | Sea)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(FrameWithout, water_and_sand_shading, Breakers | Sea | SandShading)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(FrameWithout, water_and_ground, Breakers | Sea | Ground)->Apply(InMilliseconds);
BENCHMARK(BakeTile)->Apply(InMilliseconds);

}  // namespace
