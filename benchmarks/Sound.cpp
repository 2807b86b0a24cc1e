// The whole soundscape, rendered offline where it is busiest: wading in a storm, by day.

#include "Allocations.h"
#include "Engine/Sound/SoundOutput.h"
#include "GameDriver.h"

#include <benchmark/benchmark.h>

namespace Quillmarsh::Drive {
namespace {

void AllSound(benchmark::State& state)
{
    GameDriver game;
    game.SetClock(1767226900);
    game.SetWeather(LookDev::WeatherKind::Storm);
    if (!game.Start() || !game.Press("Begin") || !game.Stand(500, -4, 110, 10)) return state.SkipWithError("no game");
    game.Wait(10);

    // Each frame's sound is rendered here, and the frame's own share, which would skip as much again, taken back.
    std::array<float, 2 * OutputSampleRate / 60> frame{};
    std::int64_t allocations = 0;
    SoundOutput& output = SoundOutput::Current();
    for ([[maybe_unused]] auto step : state) {
        const std::int64_t before = s_allocations;
        output.mixer.Render(frame);
        allocations += s_allocations - before;

        state.PauseTiming();
        output.Advance(-GameDriver::StepSeconds);
        game.Step();
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["timesRealTime"] = {static_cast<double>(state.iterations()) / 60, benchmark::Counter::kIsRate};
}

BENCHMARK(AllSound)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillmarsh::Drive
