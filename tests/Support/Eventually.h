#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Quillmarsh::Testing {

/// Waits in real time for what another thread or process brings about; false when it has not come in a minute.
/// `step` runs between the tries, to keep a game going.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step = [] {})
{
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(10ms);
        step();
    }
    return true;
}

}  // namespace Quillmarsh::Testing
