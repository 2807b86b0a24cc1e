#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Quillmarsh::inline Engine {

/// Work that spans frames, as a coroutine. A component runs one with `StartRoutine`.
///
///     Routine Lamp::Blink(float seconds)
///     {
///         co_await Delay(seconds);
///         co_await Fade(0);  // another routine, run to its end
///         co_await NextFrame();
///     }
///
/// Take arguments by value: a reference would dangle at the first wait. Check any `Ref` again after a wait.
/// Destroying a routine destroys its locals, and so releases whatever it was waiting for.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine* awaited = nullptr;  ///< Lives in this routine's frame while it is waited for.

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool Done() const { return !_handle || _handle.done(); }
    /// Runs up to the next wait; true when the routine has ended.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle waiter) { waiter.promise().awaited = this; }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

inline std::suspend_always NextFrame()
{
    return {};
}

/// Waits for game time to pass.
Routine Delay(float seconds);
/// Waits for real time to pass.
Routine DelayUnscaled(float seconds);
/// Waits for a condition, which is tried at once and then every frame.
Routine Until(std::function<bool()> condition);

}  // namespace Quillmarsh::inline Engine
