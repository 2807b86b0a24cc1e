/*
 * Keeps ids and values in two vectors of the same length, where an id and its value share an index
 * and a binary search over the sorted ids finds both. The setters go through FindOrAdd, the
 * getters through Find. A change to numbers raises the revision, while textures and buffers leave
 * it alone.
 */
#include "Engine/Render/PropertyBlock.h"

#include "Engine/Core/PerRun.h"

namespace Quillmarsh::inline Engine {

void PropertyBlock::Set(PropertyId id, Vec4 value)
{
    Value& kept = FindOrAdd(id);
    // A new name set to zero matches its fresh value, so the name is added but the revision stays.
    if (kept.vector == value) return;
    kept.vector = value;
    kept.changedAt = ++_revision;
}

void PropertyBlock::Set(PropertyId id, const Mat4& value)
{
    const Vec4 columns[] = {value[0], value[1], value[2], value[3]};
    Set(id, columns);
}

void PropertyBlock::Set(PropertyId id, std::span<const Vec4> values)
{
    Value& kept = FindOrAdd(id);
    if (std::ranges::equal(kept.array, values)) return;
    kept.array.assign(values.begin(), values.end());
    kept.changedAt = ++_revision;
}

void PropertyBlock::Set(PropertyId id, TexturePtr texture)
{
    FindOrAdd(id).texture = std::move(texture);
}

void PropertyBlock::Set(PropertyId id, GpuBufferPtr buffer)
{
    FindOrAdd(id).buffer = std::move(buffer);
}

Vec4 PropertyBlock::GetVector(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->vector : Vec4(0);
}

std::span<const Vec4> PropertyBlock::GetArray(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? std::span(value->array) : std::span<const Vec4>();
}

TexturePtr PropertyBlock::GetTexture(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->texture : nullptr;
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const
{
    const auto at = std::ranges::lower_bound(_ids, id);
    return at != _ids.end() && *at == id ? &_values[at - _ids.begin()] : nullptr;
}

PropertyBlock::Value& PropertyBlock::FindOrAdd(PropertyId id)
{
    const auto at = std::ranges::lower_bound(_ids, id);
    // Taken before the insertion, which invalidates the iterator. Both vectors must grow at the
    // same place: with ids 3 and 9, a 5 goes in at index 1 of each.
    const auto index = at - _ids.begin();
    if (at == _ids.end() || *at != id) {
        _ids.insert(at, id);
        _values.emplace(_values.begin() + index);
    }
    return _values[index];
}

PropertyBlock& ShaderGlobals()
{
    static PerRun<PropertyBlock> s_globals;
    return *s_globals;
}

}  // namespace Quillmarsh::inline Engine
