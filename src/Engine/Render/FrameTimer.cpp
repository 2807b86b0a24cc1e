#include "Engine/Render/FrameTimer.h"

#include "Engine/Render/Gl.h"

namespace Quillmarsh::inline Engine {

void FrameTimer::Begin()
{
    _began = std::chrono::steady_clock::now();
    Collect();
    _querying = _queries.front() != 0 && _issued - _collected < Depth;
    if (_querying) glBeginQueryEXT(GL_TIME_ELAPSED_EXT, _queries[_issued++ % Depth]);
}

void FrameTimer::End()
{
    if (_querying) glEndQueryEXT(GL_TIME_ELAPSED_EXT);
    _latest.cpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _began).count();
}

FrameTiming FrameTimer::Latest()
{
    if (_queries.front() == 0 && epoxy_has_gl_extension("GL_EXT_disjoint_timer_query"))
        glGenQueriesEXT(Depth, _queries.data());
    return _latest;
}

void FrameTimer::Collect()
{
    for (; _collected < _issued; ++_collected) {
        const GLuint query = _queries[_collected % Depth];
        GLuint available = GL_FALSE;
        glGetQueryObjectuivEXT(query, GL_QUERY_RESULT_AVAILABLE_EXT, &available);
        if (!available) return;

        GLuint64 nanoseconds = 0;
        GLint disturbed = GL_FALSE;
        glGetQueryObjectui64vEXT(query, GL_QUERY_RESULT_EXT, &nanoseconds);
        glGetIntegerv(GL_GPU_DISJOINT_EXT, &disturbed);
        if (!disturbed) _latest.gpuMs = static_cast<double>(nanoseconds) * 1e-6;
    }
}

}  // namespace Quillmarsh::inline Engine
