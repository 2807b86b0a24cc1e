/*
 * Stacks a pointer and a forget function for each registered value, and unwinds that stack when
 * the run ends.
 */
#include "Engine/Core/PerRun.h"

#include <utility>
#include <vector>

namespace Quillmarsh::inline Engine {
namespace {

constinit std::vector<std::pair<void*, void (*)(void*)>> s_made;

}  // namespace

void Detail::ForgetWhenRunEnds(void* state, void (*forget)(void*))
{
    s_made.emplace_back(state, forget);
}

void ForgetRunState()
{
    while (!s_made.empty()) {
        const auto [state, forget] = s_made.back();
        // Popped before the call, so that `forget` may register more.
        s_made.pop_back();
        forget(state);
    }
}

}  // namespace Quillmarsh::inline Engine
