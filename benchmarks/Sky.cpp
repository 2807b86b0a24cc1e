// What the sky and the look cost.

#include "Engine/Host/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/SkyCube.h"
#include "Scenes/Stage.h"

#include <benchmark/benchmark.h>

namespace Quillmarsh {
namespace {

enum Drawn { Nothing, SkyAlone, SkyAndCube };

/// The look alone, with the sky on every pixel and the horizon across the middle.
std::unique_ptr<Application> OpenSky(Drawn drawn)
{
    auto application = Application::Open({.size = {1280, 720}, .offscreen = true});
    if (!application) throw std::runtime_error(application.Reason());
    Scene::Assemble([&] {
        Scenes::AddLook(Scenes::Shore::Cove);
        if (drawn != SkyAndCube) Scene::First<LookDev::SkyCube>()->framesPerFace = std::numeric_limits<int>::max();
        auto& camera = Scene::Create("Camera").Add<Camera>();
        camera.main = true;
        if (drawn == Nothing) camera.background = Colors::Black;
    });
    return std::move(*application);
}

/// A whole frame, read back; take `Nothing` from the others for the sky's share.
void Frame(benchmark::State& state, Drawn drawn)
{
    const std::unique_ptr<Application> application = OpenSky(drawn);
    application->Capture();
    for (auto _ : state)
        application->Capture();
}

void CurrentLook(benchmark::State& state)
{
    const std::unique_ptr<Application> application = OpenSky(Nothing);
    const auto& applier = *Scene::First<LookDev::LookDevProfileApplier>();
    for (auto _ : state)
        benchmark::DoNotOptimize(applier.Current());
}

void OverOneCube(benchmark::internal::Benchmark* run)
{
    run->Iterations(24)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Frame, Nothing, Nothing)->Apply(OverOneCube);
BENCHMARK_CAPTURE(Frame, SkyAlone, SkyAlone)->Apply(OverOneCube);
BENCHMARK_CAPTURE(Frame, SkyAndCube, SkyAndCube)->Apply(OverOneCube);
BENCHMARK(CurrentLook);

}  // namespace
}  // namespace Quillmarsh
