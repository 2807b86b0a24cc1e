/*
 * Keeps the started routines in one list and steps each at most once per frame. `Start` runs the
 * first stretch at once and `ResumeAll` the later ones. A stopped routine stays in the list,
 * marked as ended, until `ResumeAll` clears it away.
 */
#include "Engine/Scene/RoutineRunner.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"

namespace Quillmarsh::inline Engine {

struct RunningRoutine {
    Routine routine;
    Identity owner;
    std::int64_t lastFrame = 0;
    bool executing = false;
    bool ended = false;

    void Step()
    {
        lastFrame = Time::FrameCount();
        executing = true;
        const bool done = routine.Step();
        executing = false;
        if (done || ended) End();
    }

    void End()
    {
        ended = true;
        // A routine that stops itself is still running here, so its locals must stay; `Step` calls
        // `End` again once it has returned.
        if (!executing) routine = {};
    }
};

namespace {

using RoutineList = std::vector<std::shared_ptr<RunningRoutine>>;
PerRun<RoutineList> s_routines;

/// By index, because a routine that runs or ends may start another.
void ForEachRoutine(auto&& visit)
{
    const RoutineList& routines = *s_routines;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (!routines[i]->ended) visit(*routines[i]);
}

}  // namespace

bool RoutineHandle::Running() const
{
    const auto routine = _routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop()
{
    if (const auto routine = _routine.lock()) routine->End();
}

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine)
{
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner.Id());
    s_routines->push_back(running);
    // Listed before this first step, so that a StopAllRoutines called from inside it finds the
    // routine too.
    running->Step();

    RoutineHandle handle;
    handle._routine = running;
    return handle;
}

void RoutineRunner::StopAllOf(const Component& owner)
{
    ForEachRoutine([&](RunningRoutine& running) {
        if (running.owner == owner.Id()) running.End();
    });
}

void RoutineRunner::ResumeAll()
{
    ForEachRoutine([](RunningRoutine& running) {
        // One started during an Update of frame 7 has already run in frame 7 and goes on in frame
        // 8.
        if (running.lastFrame != Time::FrameCount()) running.Step();
    });
    std::erase_if(*s_routines, [](const auto& running) { return running->ended; });
}

}  // namespace Quillmarsh::inline Engine
