#pragma once

#include <optional>

namespace Quillmarsh::inline Engine {

namespace Detail {
void ForgetWhenRunEnds(void* state, void (*forget)(void*));
}

/// Destroys the values of all `PerRun` statics, the latest made first. The host calls this when a run ends.
void ForgetRunState();

/// A static that lasts for one run of the game: made on first use, destroyed when the application ends.
///
/// The game runs once per process, but a test may quit it and start it again. Whatever a store has read, and any
/// GPU resource kept in a static, must not be carried over. Main thread only.
///
///     PerRun<std::set<Cell>> s_taken;
///     s_taken->insert(cell);
template <class T>
class PerRun {
public:
    T& operator*()
    {
        if (!_value) {
            _value.emplace();
            Detail::ForgetWhenRunEnds(this, [](void* self) { static_cast<PerRun*>(self)->_value.reset(); });
        }
        return *_value;
    }

    T* operator->() { return &**this; }

private:
    std::optional<T> _value;
};

}  // namespace Quillmarsh::inline Engine
