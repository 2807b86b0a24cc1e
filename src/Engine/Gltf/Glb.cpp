/*
 * Takes apart the binary container: a header of three words, then chunks that each begin with a
 * length and a type. `Split` walks the chunks of a file in memory and copies nothing;
 * `CheckHeader` applies the same opening test to a file on disk. Both report failure by a reason
 * instead of throwing.
 */
#include "Engine/Gltf/Glb.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>

namespace Quillmarsh::inline Engine::Glb {
namespace {

static_assert(std::endian::native == std::endian::little, "glTF's numbers are read as they lie");

using View = std::span<const std::uint8_t>;

constexpr std::size_t HeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::uint32_t Magic = 0x46546c67;      // "glTF"
constexpr std::uint32_t JsonChunk = 0x4e4f534a;  // "JSON"
constexpr std::uint32_t DataChunk = 0x004e4942;  // "BIN"

// Copies the bytes, as they need not be aligned for a 32-bit read. The caller makes sure that all
// four exist.
std::uint32_t Word(View bytes, std::size_t number)
{
    std::uint32_t word = 0;
    std::memcpy(&word, &bytes[4 * number], 4);
    return word;
}

Result<> CheckStart(View start, std::uintmax_t fileSize)
{
    // The size is tested first, so that `Word` is not reached when `Split` passes fewer bytes than
    // a header.
    if (fileSize < HeaderSize + ChunkHeaderSize || Word(start, 0) != Magic) return Failure{"not a glTF binary file"};
    if (Word(start, 1) != 2) return Failure{"not version 2 of glTF"};
    if (Word(start, 2) != fileSize) return Failure{"the file is not as long as it says"};
    if (fileSize > MaxFileSize) return Failure{"the file is too large"};
    return {};
}

}  // namespace

Result<Chunks> Split(View file)
{
    if (const Result<> header = CheckStart(file, file.size()); !header) return Failure{header.Reason()};

    Chunks chunks;
    for (View rest = file.subspan(HeaderSize); rest.size() >= ChunkHeaderSize;) {
        // The loop's condition keeps the subtraction from wrapping. With 28 bytes left, a length
        // of 20 fits and 21 fails.
        if (Word(rest, 0) > rest.size() - ChunkHeaderSize) return Failure{"a chunk runs past the end of the file"};
        const View content = rest.subspan(ChunkHeaderSize, Word(rest, 0));
        // Chunks of other types are passed over; if a type occurs twice, the last one counts.
        if (Word(rest, 1) == JsonChunk) chunks.json = {reinterpret_cast<const char*>(content.data()), content.size()};
        if (Word(rest, 1) == DataChunk) chunks.data = content;
        // Moves on by at least the 8 bytes of the chunk's header, so even empty chunks bring the
        // loop to its end.
        rest = rest.subspan(ChunkHeaderSize + content.size());
    }
    return chunks;
}

Result<> CheckHeader(const Path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Failure{file.string() + ": " + error.message()};

    // Zeroed, so a file that cannot be opened fails the test of the magic word.
    std::array<std::uint8_t, HeaderSize> start{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(start.data()), start.size());
    return CheckStart(start, size);
}

}  // namespace Quillmarsh::inline Engine::Glb
