#pragma once

#include <functional>

namespace Quillmarsh::Forge {

/// Calls `job` with every number below `count`, on all processors, and returns when the last call has.
void RunJobs(int count, const std::function<void(int)>& job);

}  // namespace Quillmarsh::Forge
