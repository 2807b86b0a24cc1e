#pragma once

#include <cstdint>

/// The one clock that all players of a beach agree on. The hour, the day's weather and the tide follow from it, so
/// two walkers side by side see the same sun and the same water line. Main thread only.
namespace Quillmarsh::Beach::WorldClock {

inline constexpr double Epoch = 1767225600.0;  ///< 2026-01-01 00:00 UTC: hour 0 of day 0, at high water.
inline constexpr double DayLength = 2400.0;    ///< Real seconds per game day.
inline constexpr double TidePeriod = 1200.0;   ///< Real seconds from one high water to the next.
inline constexpr float TideRange = 0.5f;       ///< Metres above and below still water.

/// Seconds added to the device's clock; the connection sets it from the server's time.
double Offset();
void SetOffset(double seconds);
/// Unix seconds at which the clock stands still, or NaN while it runs.
double Pinned();
void SetPinned(double unixSeconds);

/// Unix seconds.
double Now();
/// Game days since the epoch, with the fraction.
double Days();
std::int64_t Day();
/// In [0, 24).
float Hour();
/// In [0, 1): 0 is high water, 0.5 low water.
float TidePhase();
/// Metres above still water.
float TideLevel();
bool TideRising();

}  // namespace Quillmarsh::Beach::WorldClock
