/*
 * Keeps uniform buffers filled from the shader globals, one for each distinct layout, so that
 * programs with equal blocks share both buffer and upload. Bind attaches the buffer and, if the
 * globals have moved on since the last time, copies the changed values into a CPU-side image and
 * uploads it whole.
 */
#include "Engine/Render/GlobalBlock.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Render/GpuBuffer.h"

#include <cstring>

namespace Quillmarsh::inline Engine {

std::shared_ptr<GlobalBlock> GlobalBlock::For(const std::vector<Member>& members, int size)
{
    static PerRun<std::map<std::vector<Member>, std::shared_ptr<GlobalBlock>>> s_blocks;
    // The lookup inserts a null pointer for a new layout, which the next line fills.
    std::shared_ptr<GlobalBlock>& block = (*s_blocks)[members];
    if (!block) block = std::make_shared<GlobalBlock>(members, size);
    return block;
}

GlobalBlock::GlobalBlock(std::vector<Member> members, int size)
    : _members(std::move(members)), _content(size), _buffer(GpuBuffer::Create(size, _content.data()))
{}

void GlobalBlock::Bind(GLuint binding)
{
    // Comes before the early return, since the program needs the buffer even when nothing changed.
    // It also makes this buffer the one that glBufferData fills below.
    glBindBufferBase(GL_UNIFORM_BUFFER, binding, Gl::Name(*_buffer));
    const PropertyBlock& globals = ShaderGlobals();
    if (globals.Revision() == _revision) return;

    bool changed = false;
    for (const Member& member : _members) {
        const PropertyBlock::Value* value = globals.Find(member.id);
        // With _revision at 7, a value changed at 9 is copied and one changed at 5 is already in
        // _content.
        if (!value || value->changedAt <= _revision) continue;
        Write(member, *value);
        changed = true;
    }
    _revision = globals.Revision();
    // New storage, so that draws still in flight keep the values that they were issued with.
    if (changed) glBufferData(GL_UNIFORM_BUFFER, std::ssize(_content), _content.data(), GL_STREAM_DRAW);
}

void GlobalBlock::Write(const Member& member, const PropertyBlock::Value& value)
{
    std::uint8_t* at = _content.data() + member.offset;
    const glm::ivec4 integers(ToInt(value.vector.x), ToInt(value.vector.y), ToInt(value.vector.z),
                              ToInt(value.vector.w));
    if (!value.array.empty()) {
        // Counted in vectors: two matrices have room for 8, so an array of 12 is cut to 8 and
        // cannot spill into the next member.
        const std::size_t room = member.count * (member.type == GL_FLOAT_MAT4 ? 4 : 1);
        std::memcpy(at, value.array.data(), std::min(room, value.array.size()) * sizeof(Vec4));
        return;
    }
    switch (member.type) {
    case GL_FLOAT: std::memcpy(at, &value.vector, sizeof(float)); break;
    case GL_FLOAT_VEC2: std::memcpy(at, &value.vector, sizeof(Vec2)); break;
    case GL_FLOAT_VEC3: std::memcpy(at, &value.vector, sizeof(Vec3)); break;
    case GL_FLOAT_VEC4: std::memcpy(at, &value.vector, sizeof(Vec4)); break;
    case GL_INT:
    case GL_UNSIGNED_INT: std::memcpy(at, &integers, sizeof(int)); break;
    case GL_INT_VEC2: std::memcpy(at, &integers, sizeof(Int2)); break;
    default: break;
    }
}

}  // namespace Quillmarsh::inline Engine
