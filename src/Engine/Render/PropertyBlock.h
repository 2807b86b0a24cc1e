#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Resources.h"

#include <span>
#include <string_view>
#include <vector>

namespace Quillmarsh::inline Engine {

/// The name of a shader value. A literal is hashed by the compiler, so `Set("_Rim", 0.2f)` costs no lookup by text.
class PropertyId {
public:
    consteval PropertyId(const char* literal) : PropertyId(std::string_view(literal)) {}

    constexpr explicit PropertyId(std::string_view name)
    {
        for (const char c : name)  // FNV-1a
            _hash = (_hash ^ static_cast<std::uint8_t>(c)) * 0x100000001b3u;
    }

    friend constexpr auto operator<=>(PropertyId, PropertyId) = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325u;
};

/// Named values for a shader: those of one draw, of a material, or the globals.
///
/// A shader's uniform takes the value of its name from the draw's block, else the material, else the globals, else
/// it is zero. Members of uniform blocks come from the globals alone. Numbers are kept as floats and converted for
/// an `int` uniform, which is exact up to 2^24.
class PropertyBlock {
public:
    struct Value {
        Vec4 vector{0};
        std::vector<Vec4> array;  ///< Of an array, or the columns of a matrix.
        TexturePtr texture;
        GpuBufferPtr buffer;
        std::uint64_t changedAt = 0;  ///< The block's `Revision` when the numbers last changed.
    };

    void Set(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void Set(PropertyId id, int value) { Set(id, static_cast<float>(value)); }
    void Set(PropertyId id, Vec2 value) { Set(id, Vec4(value, 0, 0)); }
    void Set(PropertyId id, Int2 value) { Set(id, Vec2(value)); }
    void Set(PropertyId id, Vec3 value) { Set(id, Vec4(value, 0)); }
    void Set(PropertyId id, Vec4 value);
    /// Becomes linear; alpha stays as it is.
    void Set(PropertyId id, Color value) { Set(id, Vec4(value.Linear(), value.a)); }
    void Set(PropertyId id, const Mat4& value);
    void Set(PropertyId id, std::span<const Vec4> values);
    /// Null takes the texture away again.
    void Set(PropertyId id, TexturePtr texture);
    /// For the storage block of that name, in a kernel.
    void Set(PropertyId id, GpuBufferPtr buffer);

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    /// Zero, empty or null when the value is not set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    std::span<const Vec4> GetArray(PropertyId id) const;
    TexturePtr GetTexture(PropertyId id) const;

    /// Good until the next `Set` of a new name.
    const Value* Find(PropertyId id) const;
    /// Grows whenever a number changes.
    std::uint64_t Revision() const { return _revision; }

private:
    Value& FindOrAdd(PropertyId id);

    std::vector<PropertyId> _ids;  ///< Sorted.
    std::vector<Value> _values;
    std::uint64_t _revision = 0;
};

/// The values that every shader can read.
PropertyBlock& ShaderGlobals();

}  // namespace Quillmarsh::inline Engine
