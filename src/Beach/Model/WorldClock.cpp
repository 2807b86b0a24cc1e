/*
 * Derives the day, hour and tide from Now, so they all move together when the clock is corrected.
 * A pinned time replaces the running clock and its offset; setting NaN lets it run again with the
 * offset last stored.
 */
#include "Beach/Model/WorldClock.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"

#include <numbers>

namespace Quillmarsh::Beach::WorldClock {
namespace {

struct Corrections {
    double offset = 0;
    double pinned = std::numeric_limits<double>::quiet_NaN();
};

PerRun<Corrections> s_corrections;

/// How far into its present cycle a count is, from 0 up to `length`, which narrowing to float would round up to.
float WithinCycle(double cycles, float length)
{
    return std::min(static_cast<float>(Fract(cycles) * length), std::nextafter(length, 0.0f));
}

}  // namespace

double Offset()
{
    return s_corrections->offset;
}

void SetOffset(double seconds)
{
    s_corrections->offset = seconds;
}

double Pinned()
{
    return s_corrections->pinned;
}

void SetPinned(double unixSeconds)
{
    s_corrections->pinned = unixSeconds;
}

double Now()
{
    return std::isnan(Pinned()) ? Time::Utc() + Offset() : Pinned();
}

double Days()
{
    return (Now() - Epoch) / DayLength;
}

std::int64_t Day()
{
    // Rounds down, so a moment just before the epoch belongs to day -1.
    return FloorToInt<std::int64_t>(Days());
}

float Hour()
{
    // 600 seconds after the epoch are 0.25 days, hence hour 6.
    return WithinCycle(Days(), 24);
}

float TidePhase()
{
    return WithinCycle((Now() - Epoch) / TidePeriod, 1);
}

float TideLevel()
{
    return static_cast<float>(std::cos(2 * std::numbers::pi * TidePhase())) * TideRange;
}

bool TideRising()
{
    return TidePhase() >= 0.5f;
}

}  // namespace Quillmarsh::Beach::WorldClock
