/*
 * Runs nested coroutines frame by frame: a step goes down the chain of awaited routines and
 * resumes an outer one only once its inner one has ended.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Time.h"

namespace Quillmarsh::inline Engine {

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine()
{
    if (_handle) _handle.destroy();
}

bool Routine::Step()
{
    if (Done()) return true;
    Routine*& awaited = _handle.promise().awaited;
    if (awaited && !awaited->Step()) return false;
    // Cleared before resuming, since the awaited routine lives in this coroutine's frame and may
    // be destroyed as it goes on.
    awaited = nullptr;
    _handle.resume();
    return Done();
}

Routine Delay(float seconds)
{
    for (double passed = 0; passed < seconds; passed += Time::Delta())
        co_await NextFrame();
}

Routine DelayUnscaled(float seconds)
{
    for (double passed = 0; passed < seconds; passed += Time::UnscaledDelta())
        co_await NextFrame();
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

}  // namespace Quillmarsh::inline Engine
