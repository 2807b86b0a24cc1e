#pragma once

#include <atomic>

namespace Quillmarsh::Audio {

/// The soft click that answers a tap. Anyone raises the level; the ambience turns it into sound on the audio thread.
class ClickSignal {
public:
    /// Asks for a click of a strength up to 1. Several before the audio thread looks merge into the strongest.
    static void Click(float strength)
    {
        float pending = s_click.load();
        while (strength > pending && !s_click.compare_exchange_weak(pending, strength)) {
        }
    }

    /// The pending click's strength, or 0; it is pending no more.
    static float TakeClick() { return s_click.load(std::memory_order_relaxed) > 0 ? s_click.exchange(0) : 0; }

private:
    static inline std::atomic<float> s_click = 0;
};

}  // namespace Quillmarsh::Audio
