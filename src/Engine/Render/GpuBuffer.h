#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Render/Resources.h"

#include <functional>

namespace Quillmarsh::inline Engine {

/// The five numbers of an indirect draw.
struct IndirectCommand {
    std::uint32_t indexCount = 0;
    std::uint32_t instanceCount = 0;
    std::uint32_t firstIndex = 0;
    std::int32_t baseVertex = 0;
    std::uint32_t firstInstance = 0;  ///< Must be 0.
};

/// Bytes on the GPU: a kernel's storage, the commands of indirect draws, or per-instance data.
class GpuBuffer {
public:
    /// Gets the buffer's content, or no bytes when it could not be read.
    using ReadBackDone = std::function<void(std::span<const std::uint8_t>)>;

    /// Undefined content unless `initial` points to `size` bytes.
    static GpuBufferPtr Create(std::size_t size, const void* initial = nullptr);

    GpuBuffer(std::size_t size, const void* initial);
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    ~GpuBuffer();

    std::size_t Size() const { return _size; }

    /// Reads the content as it is after the work issued so far, without waiting. `done` is called at the start of
    /// a later frame, whatever has become of the buffer or the caller, so let it capture a `Ref`.
    void ReadBack(ReadBackDone done) const;

    /// For tests: holds every read-back for this many frames, as a busy GPU would.
    static void DelayReadBacks(int frames);
    /// For the host: completes the read-backs that have arrived, or with `wait` all that are due.
    static void CompleteReadBacks(bool wait);

private:
    friend class Gl;

    std::size_t _size;
    unsigned _name = 0;
};

}  // namespace Quillmarsh::inline Engine
