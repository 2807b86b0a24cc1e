/*
 * Threads draw job numbers from one shared atomic counter until it reaches the count.
 */
#include "Kit/Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Quillmarsh::Forge {

void RunJobs(int count, const std::function<void(int)>& job)
{
    std::atomic<int> next = 0;
    // `hardware_concurrency` may give 0. The vector's destructor joins the threads while `next`
    // still exists.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (int i = next++; i < count; i = next++)
                job(i);
        });
}

}  // namespace Quillmarsh::Forge
