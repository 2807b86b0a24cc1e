#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Gltf/File/Schema.h"

#include <stdexcept>

/// The steps of `DecodeModel`. Any of them gives up by throwing `BadModel`, which goes no further than that function.
namespace Quillmarsh::inline Engine::Gltf {

using ByteView = std::span<const std::uint8_t>;

/// Far beyond any find or animal, and far short of what would strain a phone.
namespace Limits {
inline constexpr std::size_t JsonBytes = 2 << 20;
inline constexpr std::size_t DecodedBytes = 256 << 20;
inline constexpr std::size_t Vertices = 1 << 20;   ///< Of one primitive.
inline constexpr std::size_t Triangles = 1 << 20;  ///< Of one primitive.
inline constexpr std::size_t Objects = 1024;       ///< Of each kind: nodes, renderers, materials, textures.
inline constexpr int NodeDepth = 64;
inline constexpr int ImageSide = 4096;
inline constexpr float Metres = 1e6f;  ///< So that no product of a model's numbers overflows.
}  // namespace Limits

struct BadModel : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* otherwise)
{
    if (!holds) throw BadModel(otherwise);
}

/// The entry that an index from the file refers to.
template <class T>
const T& Entry(const std::vector<T>& list, int index, const char* kind)
{
    if (index < 0 || std::cmp_greater_equal(index, list.size()))
        throw BadModel(std::string(kind) + " " + std::to_string(index) + " does not exist");
    return list[index];
}

/// An opened file: its description, checked access to its bytes, and the account of what decoding it has cost.
class Source {
public:
    /// `file` must outlive this.
    explicit Source(ByteView file);

    Document document;

    ByteView View(int bufferView) const;
    /// Asks for memory before it is allocated. A few bytes of a file can promise any amount, or use one amount any
    /// number of times, so every step draws on one total.
    void Spend(std::size_t bytes);
    std::size_t Left() const { return Limits::DecodedBytes - _spent; }

private:
    ByteView _data;
    std::vector<Bytes> _embedded;  ///< For each buffer, what its address holds.
    std::size_t _spent = 0;
};

/// The content of a base-64 "data:" address. Any other address points outside the file, and gives nothing.
Bytes EmbeddedBytes(std::string_view uri);

}  // namespace Quillmarsh::inline Engine::Gltf
