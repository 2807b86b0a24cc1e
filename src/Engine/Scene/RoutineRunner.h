#pragma once

#include "Engine/Scene/Component.h"

namespace Quillmarsh::inline Engine {

/// Resumes the components' routines, each once per frame, in the order in which they were started.
class RoutineRunner {
public:
    static RoutineHandle Start(const Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);
    static void ResumeAll();
};

}  // namespace Quillmarsh::inline Engine
