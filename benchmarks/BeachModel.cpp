#include "Beach/Model/BeachFunction.h"

#include <benchmark/benchmark.h>

namespace Quillmarsh::Beach {
namespace {

/// Along five kilometres of shore, so that the headlands' share is in the figure.
void AlongTheShore(benchmark::State& state, float (*query)(const BeachParams&, Vec2))
{
    const BeachParams beach = BeachParams::Default();
    float s = 0;
    for ([[maybe_unused]] auto iteration : state) {
        s = s < 5000 ? s + 0.37f : 0;
        benchmark::DoNotOptimize(query(beach, BeachFunction::Along * s));
    }
}

BENCHMARK_CAPTURE(AlongTheShore, Height, BeachFunction::Height);
BENCHMARK_CAPTURE(AlongTheShore, SwashDistance, BeachFunction::SwashDistance);

}  // namespace
}  // namespace Quillmarsh::Beach
