#pragma once

#include "Engine/Render/Graphics.h"

#include <chrono>
#include <optional>

namespace Quillmarsh::inline Engine {

/// Measures frames on both processors: the CPU over the whole frame, the GPU over what the frame draws. The GPU's
/// time comes from timer queries a few frames later, and only once somebody has asked for it.
class FrameTimer {
public:
    using Clock = std::chrono::steady_clock;

    /// Around the whole frame.
    void Begin();
    void End();
    /// Around the frame's drawing, between `Begin` and `End`. `drew` says whether any draw was issued.
    void BeginDrawing();
    void EndDrawing(bool drew);
    FrameTiming Latest();

    /// The milliseconds of a query's answer, or nothing when they cannot be true: around no draw (some drivers then
    /// count from no start at all), zero, or longer than the real time from the query's start until its answer came.
    static std::optional<double> GpuMs(std::uint64_t nanoseconds, bool drew, Clock::duration waited);

private:
    static constexpr int Depth = 4;

    struct Query {
        unsigned name = 0;
        Clock::time_point began;
        bool drew = false;
    };

    void Collect();

    FrameTiming _latest;
    Clock::time_point _began;
    std::array<Query, Depth> _queries{};
    bool _querying = false;
    std::int64_t _issued = 0;
    std::int64_t _collected = 0;
};

}  // namespace Quillmarsh::inline Engine
