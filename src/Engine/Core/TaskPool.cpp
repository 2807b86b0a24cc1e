/*
 * Runs posted work on a few background threads that share one queue under one mutex. A thread
 * takes the oldest work, runs it unlocked and then counts it off. The threads start at the first
 * use of the pool.
 */
#include "Engine/Core/TaskPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Quillmarsh::inline Engine::TaskPool {
namespace {

class Pool {
public:
    Pool()
    {
        // Half the hardware threads, kept from 1 to 4: 6 give 3, 16 give 4, and an unknown count,
        // reported as 0, gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < count; ++i)
            _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    void Post(std::function<void()> work)
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
        ++_unfinished;
        _posted.notify_one();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    void Serve(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        // After a stop request this still returns true while work is queued, so the queue is
        // emptied before the threads end.
        while (_posted.wait(lock, stop, [this] { return !_queue.empty(); })) {
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            work();
            // Destroys what the work captured before it counts as finished, and outside the lock.
            work = nullptr;
            lock.lock();
            if (--_unfinished == 0) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    // Queued and running work together, as an empty queue alone does not mean idle.
    int _unfinished = 0;
    std::vector<std::jthread> _threads;  ///< Last, so that they are joined before the rest goes.
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

}  // namespace

void Post(std::function<void()> work)
{
    ThePool().Post(std::move(work));
}

void WaitUntilIdle()
{
    ThePool().WaitUntilIdle();
}

}  // namespace Quillmarsh::inline Engine::TaskPool
