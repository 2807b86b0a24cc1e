/*
 * Times each frame on the CPU with a steady clock and on the GPU with a small ring of timer
 * queries. BeginDrawing first collects finished answers, then starts a query if a slot is free;
 * EndDrawing closes it and notes whether anything was drawn. The queries are created in Latest, so
 * until that is called the GPU side does nothing.
 */
#include "Engine/Render/FrameTimer.h"

#include "Engine/Render/Gl.h"

namespace Quillmarsh::inline Engine {

void FrameTimer::Begin()
{
    _began = Clock::now();
}

void FrameTimer::End()
{
    _latest.cpuMs = std::chrono::duration<double, std::milli>(Clock::now() - _began).count();
}

void FrameTimer::BeginDrawing()
{
    Collect();
    // Both counters only grow and the slot is the counter modulo Depth: with 6 issued and 2
    // collected, all four slots still await answers, so this drawing goes unmeasured.
    _querying = _queries.front().name != 0 && _issued - _collected < Depth;
    if (!_querying) return;
    Query& query = _queries[_issued % Depth];
    query.began = Clock::now();
    glBeginQueryEXT(GL_TIME_ELAPSED_EXT, query.name);
}

void FrameTimer::EndDrawing(bool drew)
{
    if (!std::exchange(_querying, false)) return;
    glEndQueryEXT(GL_TIME_ELAPSED_EXT);
    _queries[_issued++ % Depth].drew = drew;
}

FrameTiming FrameTimer::Latest()
{
    if (_queries.front().name == 0 && epoxy_has_gl_extension("GL_EXT_disjoint_timer_query")) {
        std::array<GLuint, Depth> names{};
        glGenQueriesEXT(Depth, names.data());
        for (int i = 0; i < Depth; ++i)
            _queries[i].name = names[i];
    }
    return _latest;
}

std::optional<double> FrameTimer::GpuMs(std::uint64_t nanoseconds, bool drew, Clock::duration waited)
{
    if (!drew || nanoseconds == 0 || std::chrono::nanoseconds(nanoseconds) > waited) return std::nullopt;
    return static_cast<double>(nanoseconds) * 1e-6;
}

void FrameTimer::Collect()
{
    if (_queries.front().name == 0) return;
    std::optional<double> newest;
    for (; _collected < _issued; ++_collected) {
        const Query& query = _queries[_collected % Depth];
        GLuint available = GL_FALSE;
        glGetQueryObjectuivEXT(query.name, GL_QUERY_RESULT_AVAILABLE_EXT, &available);
        // Queries finish in the order of issue, so the first unready one ends the walk; asking for
        // its result would stall the CPU.
        if (!available) break;

        GLuint64 nanoseconds = 0;
        glGetQueryObjectui64vEXT(query.name, GL_QUERY_RESULT_EXT, &nanoseconds);
        if (const std::optional<double> ms = GpuMs(nanoseconds, query.drew, Clock::now() - query.began)) newest = ms;
    }
    // A disjoint event (a change of clock, a context lost) spoils every answer that came with it.
    GLint disjoint = GL_FALSE;
    glGetIntegerv(GL_GPU_DISJOINT_EXT, &disjoint);
    if (newest && !disjoint) _latest.gpuMs = *newest;
}

}  // namespace Quillmarsh::inline Engine
