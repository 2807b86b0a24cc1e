#pragma once

#include "Engine/Core/PerRun.h"

namespace Quillmarsh::Demo {

/// Whether the player has begun the walk. Behind the start card the world, its sound and the dealing of finds
/// already run, but input, saving and several effects wait for this. The interface sets it; a reader may see the
/// change a frame late.
class WalkBegun {
public:
    static bool Started() { return *s_started; }
    static void SetStarted(bool started) { *s_started = started; }

private:
    static inline PerRun<bool> s_started;
};

}  // namespace Quillmarsh::Demo
