#pragma once

#include "Engine/Render/Gl.h"

namespace Quillmarsh::inline Engine {

/// The buffer behind one uniform block, filled from the shader globals and shared by all programs that declare it.
class GlobalBlock {
public:
    struct Member {
        PropertyId id;
        GLenum type;
        int count;
        int offset;

        friend auto operator<=>(const Member&, const Member&) = default;
    };

    static std::shared_ptr<GlobalBlock> For(const std::vector<Member>& members, int size);

    GlobalBlock(std::vector<Member> members, int size);

    /// Uploads the block first if one of its members has changed.
    void Bind(GLuint binding);

private:
    void Write(const Member& member, const PropertyBlock::Value& value);

    std::vector<Member> _members;
    Bytes _content;
    GpuBufferPtr _buffer;
    std::uint64_t _revision = 0;
};

}  // namespace Quillmarsh::inline Engine
