/*
 * Collects frame times and reduces them to a median, a percentile or a rate, with a stopwatch to
 * tell which frames count.
 */
#include "Bench/Samples.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"

namespace Quillmarsh::Bench {

float Median(std::vector<float> values)
{
    std::ranges::sort(values);
    // Of 1, 2, 3, 4 this is index 2, so 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

float Pct(std::vector<float> values, float q)
{
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const int count = static_cast<int>(values.size());
    // Of five values, q = 0.5 gives rank 3, the middle one. The clamp lets q = 0 mean the
    // smallest.
    return values[std::clamp(CeilToInt(static_cast<float>(count) * q), 1, count) - 1];
}

void FrameSamples::Take()
{
    const FrameTiming timing = Graphics::Timing();
    if (timing.gpuMs > 0) gpu.push_back(static_cast<float>(timing.gpuMs));
    if (timing.cpuMs > 0) cpu.push_back(static_cast<float>(timing.cpuMs));
    // Added for every frame, even without GPU or CPU times, so Rate counts them all.
    whole.push_back(Time::UnscaledDelta() * 1000);
}

Stopwatch::Stopwatch(float warmupSeconds, float measureSeconds)
    : _began(Time::Unscaled()), _warmupSeconds(warmupSeconds), _measureSeconds(measureSeconds)
{}

float Stopwatch::Elapsed() const
{
    return Time::Unscaled() - _began;
}

}  // namespace Quillmarsh::Bench
