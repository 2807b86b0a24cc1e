/*
 * Works out how far the swash reaches at a point of its cycle and, the other way round, the phase
 * or time at which a place is covered or left.
 */
#include "LookDev/Look/SwashClock.h"

namespace Quillmarsh::LookDev {

float SwashClock::Reach(float position) const
{
    if (position < runup) return 1 - Square(1 - position / runup);
    return 1 - Smoothstep((position - runup) / (1 - runup));
}

float SwashClock::CoverPhase(float share) const
{
    // Inverts the run-up in Reach: with a runup of 0.3, a share of 0.75 gives 0.3 * (1 - 0.5) =
    // 0.15, where Reach is 0.75 again.
    return runup * (1 - std::sqrt(Clamp01(1 - share)));
}

float SwashClock::LeavePhase(float share) const
{
    // Newton's method undoes the backwash's smoothstep; the small term keeps it off the flat ends.
    const float uncovered = 1 - Clamp01(share);
    float q = uncovered;
    for (int step = 0; step < 6; ++step)
        q = Clamp01(q - (Smoothstep(q) - uncovered) / (6 * q * (1 - q) + 0.001f));
    return runup + (1 - runup) * q;
}

double SwashClock::NextTime(double s, double position) const
{
    const double lag = s * AlongLag;
    // The floor plus one makes the result later than now: a position reached at this very moment
    // gives the time one period on.
    return (std::floor(static_cast<double>(time) / period + lag - position) + 1 + position - lag) * period;
}

}  // namespace Quillmarsh::LookDev
