#pragma once

#include "Engine/Render/Graphics.h"

#include <chrono>

namespace Quillmarsh::inline Engine {

/// Measures frames on both processors. The GPU's time comes from timer queries a few frames later, and only once
/// somebody has asked for it.
class FrameTimer {
public:
    void Begin();
    void End();
    FrameTiming Latest();

private:
    static constexpr int Depth = 4;

    void Collect();

    FrameTiming _latest;
    std::chrono::steady_clock::time_point _began;
    std::array<unsigned, Depth> _queries{};
    bool _querying = false;
    std::int64_t _issued = 0;
    std::int64_t _collected = 0;
};

}  // namespace Quillmarsh::inline Engine
