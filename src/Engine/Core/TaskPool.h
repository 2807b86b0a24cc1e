#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Quillmarsh::inline Engine {

/// Threads for work that would stall a frame: decoding and mesh building. Nothing that waits on a network runs here.
namespace TaskPool {

void Post(std::function<void()> work);
/// Blocks until all posted work is done. For scripts, tests and the end of a run.
void WaitUntilIdle();

}  // namespace TaskPool

/// A result being computed on the pool.
///
///     _pending = Task<MeshData>([beach, head] { return Build(beach, head); });
///     if (_pending.Finished())
///         if (auto data = _pending.Take()) Upload(*data);
///
/// The work owns its inputs, so dropping a task never blocks: work not yet begun is skipped, and a result that
/// nobody waits for is thrown away.
template <class T>
class Task {
public:
    Task() = default;

    template <std::invocable Work>
    explicit Task(Work work) : _state(std::make_shared<State>())
    {
        TaskPool::Post([weak = std::weak_ptr(_state), owned = std::make_shared<Work>(std::move(work))] {
            const auto state = weak.lock();
            if (!state) return;
            try {
                state->result.emplace((*owned)());
            } catch (const std::exception&) {
                state->result.reset();
            }
            state->finished.store(true, std::memory_order_release);
        });
    }

    /// Whether there is work whose result has not been taken.
    explicit operator bool() const { return _state != nullptr; }
    bool Finished() const { return _state && _state->finished.load(std::memory_order_acquire); }

    /// The result of a finished task, or none when the work threw. Leaves the task empty.
    std::optional<T> Take()
    {
        std::optional<T> result = Finished() ? std::move(_state->result) : std::nullopt;
        _state.reset();
        return result;
    }

private:
    struct State {
        std::optional<T> result;
        std::atomic<bool> finished = false;
    };

    std::shared_ptr<State> _state;
};

}  // namespace Quillmarsh::inline Engine
