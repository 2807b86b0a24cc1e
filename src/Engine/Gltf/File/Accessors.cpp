/*
 * Reads an accessor of the file into a list of floats, whatever type its numbers are stored as.
 * `ReadAccessor` starts from a buffer view or from zeros, lays any sparse values over that, and
 * normalizes last. Each list has its count checked and its size charged to the `Source` before it
 * is made.
 */
#include "Engine/Gltf/File/Accessors.h"

#include <cstring>

namespace Quillmarsh::inline Engine::Gltf {
namespace {

/// Calls `use` with a zero of the C++ type that one of glTF's component types stands for.
void WithComponentType(int componentType, auto&& use)
{
    switch (componentType) {
    case 5120: return use(std::int8_t{});
    case 5121: return use(std::uint8_t{});
    case 5122: return use(std::int16_t{});
    case 5123: return use(std::uint16_t{});
    case 5125: return use(std::uint32_t{});
    case 5126: return use(float{});
    default: throw BadModel("an accessor has an unknown component type");
    }
}

int WidthOf(std::string_view type)
{
    constexpr std::pair<std::string_view, int> Widths[] = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    for (const auto& [name, width] : Widths)
        if (name == type) return width;
    throw BadModel("an accessor has an unknown type");
}

Numbers Zeros(Source& source, std::size_t count, int width)
{
    // The longest list that a mesh can need is its indices, three for each triangle.
    Require(count > 0 && count <= 3 * Limits::Triangles, "an accessor's count is out of range");
    source.Spend(count * width * sizeof(float));
    return {width, std::vector<float>(count * width)};
}

Numbers ReadView(Source& source, int bufferView, std::uint64_t offset, int componentType, std::size_t count, int width)
{
    const ByteView bytes = source.View(bufferView);
    const std::uint64_t givenStride = source.document.bufferViews[bufferView].byteStride;
    Numbers numbers;
    WithComponentType(componentType, [&](auto component) {
        const std::uint64_t size = width * sizeof component;
        const std::uint64_t stride = givenStride > 0 ? givenStride : size;
        // The last element need not fill its stride: 10 elements of 12 bytes at a stride of 16
        // need 16 * 9 + 12 = 156 bytes. A count of zero is refused first, as `count - 1` would
        // wrap round.
        Require(stride >= size && count > 0 && count <= bytes.size() &&
                    offset + stride * (count - 1) + size <= bytes.size(),
                "an accessor runs past its buffer view");
        numbers = Zeros(source, count, width);
        for (std::size_t i = 0; i < count; ++i) {
            for (int k = 0; k < width; ++k) {
                // Copied as bytes, because nothing here ensures that the offset and stride are
                // aligned for the type.
                std::memcpy(&component, &bytes[offset + i * stride + k * sizeof component], sizeof component);
                numbers.values[i * width + k] = static_cast<float>(component);
            }
        }
    });
    return numbers;
}

void ApplySparse(Source& source, const Accessor& accessor, Numbers& numbers)
{
    const auto& [count, places, values] = *accessor.sparse;
    const int width = numbers.width;
    // The indices have a component type of their own, while the values share the accessor's. Of
    // two entries with the same index, the later wins.
    const Numbers where = ReadView(source, places.bufferView, places.byteOffset, places.componentType, count, 1);
    const Numbers what = ReadView(source, values.bufferView, values.byteOffset, accessor.componentType, count, width);
    for (std::size_t i = 0; i < count; ++i) {
        Require(where.values[i] >= 0 && where.values[i] < numbers.Count(), "a sparse index is out of range");
        std::copy_n(&what.values[i * width], width, &numbers.values[ToInt<std::size_t>(where.values[i]) * width]);
    }
}

}  // namespace

Numbers ReadAccessor(Source& source, int index)
{
    // An index of -1 stands for something the file leaves out, and comes back as an empty list.
    if (index == -1) return {};
    const Accessor& accessor = Entry(source.document.accessors, index, "accessor");
    const int width = WidthOf(accessor.type);
    Numbers numbers = accessor.bufferView == -1 ? Zeros(source, accessor.count, width)
                                                : ReadView(source, accessor.bufferView, accessor.byteOffset,
                                                           accessor.componentType, accessor.count, width);
    // Sparse values are raw like the rest, so they must be in place before `Normalize` divides.
    if (accessor.sparse) ApplySparse(source, accessor, numbers);
    Normalize(numbers, accessor);
    return numbers;
}

void Normalize(Numbers& numbers, const Accessor& accessor)
{
    WithComponentType(accessor.componentType, [&]<class Component>(Component) {
        // Leaves only the lambda, so the check for finite numbers below still runs.
        if (!accessor.normalized || std::floating_point<Component>) return;
        // A signed byte of 127 gives 1. One of -128 would give -128 / 127, just below -1, and is
        // held at -1.
        for (float& value : numbers.values)
            value = std::max(value / static_cast<float>(std::numeric_limits<Component>::max()), -1.0f);
    });
    Require(std::ranges::all_of(numbers.values, [](float value) { return std::isfinite(value); }),
            "a number is not finite");
}

}  // namespace Quillmarsh::inline Engine::Gltf
