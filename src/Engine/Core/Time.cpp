/*
 * Keeps one set of clocks, which Advance moves on and the other functions mostly read. Totals are
 * summed in double and narrowed to float only when read, so small steps are not lost as a run
 * grows long. Utc follows the system clock until SetUtc is called, and from then on moves with
 * Advance.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/PerRun.h"

#include <algorithm>
#include <chrono>

namespace Quillmarsh::inline Engine::Time {
namespace {

struct Clocks {
    double game = 0;
    double sceneLoad = 0;
    double unscaled = 0;
    float unscaledDelta = 0;
    std::int64_t frame = 0;
    std::optional<double> setUtc;
};

PerRun<Clocks> s_clocks;

}  // namespace

float Now()
{
    return static_cast<float>(s_clocks->game);
}

float Delta()
{
    return std::min(s_clocks->unscaledDelta, MaxDelta);
}

float SinceSceneLoad()
{
    return static_cast<float>(s_clocks->game - s_clocks->sceneLoad);
}

float Unscaled()
{
    return static_cast<float>(s_clocks->unscaled);
}

float UnscaledDelta()
{
    return s_clocks->unscaledDelta;
}

std::int64_t FrameCount()
{
    return s_clocks->frame;
}

double Utc()
{
    if (s_clocks->setUtc) return *s_clocks->setUtc;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Advance(double seconds)
{
    Clocks& clocks = *s_clocks;
    // A stall of 2 seconds adds 1/3 here but 2 to the unscaled clock; Delta applies the same cap,
    // so it matches this step.
    clocks.game += std::min<double>(seconds, MaxDelta);
    clocks.unscaled += seconds;
    clocks.unscaledDelta = static_cast<float>(seconds);
    ++clocks.frame;
    if (clocks.setUtc) *clocks.setUtc += seconds;
}

void MarkSceneLoad()
{
    s_clocks->sceneLoad = s_clocks->game;
}

void SetUtc(double unixSeconds)
{
    s_clocks->setUtc = unixSeconds;
}

}  // namespace Quillmarsh::inline Engine::Time
