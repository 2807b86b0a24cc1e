#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::LookDev {

/// The one clock of the waves on the sand, for all that keeps step with them. Beach/Swash.glsl is its twin.
///
/// A cycle begins as a wave meets the water line. The front runs up, fast and then slowing, and draws back for the
/// rest of the cycle. A `share` is a place's swash distance as a part of the reach.
///
///     const auto swash = SwashClock::Of(profile, Time::Now());
///     const float front = swash.reach * swash.Reach(Fract(swash.Phase(s)));
struct SwashClock {
    static constexpr float AlongLag = 0.008f;  ///< Cycles per metre along the shore.
    static constexpr float MinPeriod = 0.5f;

    float time = 0;      ///< Seconds.
    float period = 9;    ///< Seconds from one wave to the next.
    float reach = 1.6f;  ///< Metres up the beach.
    float runup = 0.3f;  ///< The part of a cycle that the run-up takes.

    /// The clock of a look profile, which may hold its time still.
    static SwashClock Of(const auto& profile, float gameTime)
    {
        return {profile.timeOverride >= 0 ? profile.timeOverride : gameTime, std::max(profile.swashPeriod, MinPeriod),
                profile.swashReach, profile.swashRunupFraction};
    }

    /// Cycles gone by at along-shore position s; the fraction is the position in the present one.
    float Phase(float s) const { return s * AlongLag + time / period; }
    /// The share that is under water at a position in the cycle.
    float Reach(float position) const;
    /// The position in the cycle at which the run-up covers a share.
    float CoverPhase(float share) const;
    /// The position in the cycle at which the backwash uncovers it again.
    float LeavePhase(float share) const;
    /// The first time after the present at which the cycle at s is at `position`. In double precision, for sound.
    double NextTime(double s, double position) const;
};

}  // namespace Quillmarsh::LookDev
