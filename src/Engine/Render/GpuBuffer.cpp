/*
 * Makes GL buffers and brings their content back to the CPU without stalling the frame that asks.
 * `ReadBack` copies the buffer on the GPU, puts a fence behind the copy and queues both.
 * `CompleteReadBacks` later takes entries from the front of that queue, and `Deliver` maps each
 * copy for its callback. Delivered copies go to a list of spares, from which `TakeCopy` serves
 * later reads.
 */
#include "Engine/Render/GpuBuffer.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Gl.h"

namespace Quillmarsh::inline Engine {
namespace {

/// A snapshot on its way back. The copy keeps later work on the buffer from waiting for it, or changing it.
struct PendingRead {
    GpuBufferPtr copy;
    GLsync fence;
    std::int64_t dueFrame;
    GpuBuffer::ReadBackDone done;
};

struct ReadBacks {
    std::vector<PendingRead> pending;  ///< Oldest first, which is also the order in which they arrive.
    std::vector<GpuBufferPtr> spareCopies;
    int delay = 0;

    GpuBufferPtr TakeCopy(std::size_t size)
    {
        // Only an exact match will do, because `Deliver` maps and reports the whole size of the
        // copy.
        const auto spare = std::ranges::find(spareCopies, size, &GpuBuffer::Size);
        if (spare == spareCopies.end()) return GpuBuffer::Create(size);
        GpuBufferPtr copy = std::move(*spare);
        spareCopies.erase(spare);
        return copy;
    }
};

PerRun<ReadBacks> s_readBacks;

void Deliver(const PendingRead& read)
{
    const std::size_t size = read.copy->Size();
    glDeleteSync(read.fence);
    glBindBuffer(GL_COPY_READ_BUFFER, Gl::Name(*read.copy));
    const void* bytes = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT);
    // The bytes are mapped memory, so they last only until the callback returns. A failed mapping
    // gives an empty span.
    read.done({static_cast<const std::uint8_t*>(bytes), bytes ? size : 0});
    // The callback may itself have bound another buffer here, as `ReadBack` does, so the copy is
    // bound again for the unmapping.
    glBindBuffer(GL_COPY_READ_BUFFER, Gl::Name(*read.copy));
    if (bytes) glUnmapBuffer(GL_COPY_READ_BUFFER);
}

}  // namespace

GpuBufferPtr GpuBuffer::Create(std::size_t size, const void* initial)
{
    return std::make_shared<GpuBuffer>(size, initial);
}

GpuBuffer::GpuBuffer(std::size_t size, const void* initial) : _size(size)
{
    glGenBuffers(1, &_name);
    glBindBuffer(GL_COPY_WRITE_BUFFER, _name);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), initial, GL_DYNAMIC_COPY);
    ++LiveResources.buffers;
}

GpuBuffer::~GpuBuffer()
{
    glDeleteBuffers(1, &_name);
    --LiveResources.buffers;
}

void GpuBuffer::ReadBack(ReadBackDone done) const
{
    GpuBufferPtr copy = s_readBacks->TakeCopy(_size);
    glBindBuffer(GL_COPY_READ_BUFFER, _name);
    glBindBuffer(GL_COPY_WRITE_BUFFER, copy->_name);
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, static_cast<GLsizeiptr>(_size));
    // Asked for in frame 10, a read is due in frame 11, or in frame 13 with a delay of 2.
    s_readBacks->pending.push_back({std::move(copy), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0),
                                    Time::FrameCount() + 1 + s_readBacks->delay, std::move(done)});
}

void GpuBuffer::DelayReadBacks(int frames)
{
    s_readBacks->delay = frames;
}

void GpuBuffer::CompleteReadBacks(bool wait)
{
    std::vector<PendingRead>& pending = s_readBacks->pending;
    while (!pending.empty() && pending.front().dueFrame <= Time::FrameCount()) {
        // A timeout of 0 only polls, and the flush bit sends the fence on its way so that it can
        // ever be signalled. With `wait` the poll is left out, and the mapping in `Deliver` does
        // the waiting.
        if (!wait && glClientWaitSync(pending.front().fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0) == GL_TIMEOUT_EXPIRED)
            return;
        // Taken out of the queue before delivery, since a callback that calls `ReadBack` appends
        // to this same vector and could move its elements.
        PendingRead read = std::move(pending.front());
        pending.erase(pending.begin());
        Deliver(read);
        s_readBacks->spareCopies.push_back(std::move(read.copy));
    }
}

}  // namespace Quillmarsh::inline Engine
