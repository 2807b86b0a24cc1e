/*
 * Opens a binary model for the steps that decode it. The constructor splits the file, reads its
 * JSON into `document` and decodes the buffers embedded there; `View` then hands out ranges
 * checked against their buffer. Those ranges point into the file's bytes or into `_embedded`, so
 * they must not outlive either. `Spend` keeps one running total for all steps.
 */
#include "Engine/Gltf/File/Source.h"

#include "Engine/Core/Json.h"
#include "Engine/Gltf/Glb.h"

namespace Quillmarsh::inline Engine::Gltf {
namespace {

// Compared with the required extensions only, so a file may use others that it can do without.
constexpr std::string_view KnownExtensions[] = {"KHR_draco_mesh_compression", "KHR_mesh_quantization",
                                                "KHR_texture_basisu", "KHR_texture_transform"};

Document ReadDocument(std::string_view json)
{
    // Comes before the parsing, so that the length of the text bounds its cost.
    Require(json.size() <= Limits::JsonBytes, "the description is too long");
    JsonOddities oddities;
    Result<Document> document = ReadRecord<Document>(json, &oddities);
    if (!document) throw BadModel("the description does not read: " + document.Reason());
    if (!oddities.mistyped.empty()) throw BadModel("\"" + oddities.mistyped + "\" has a value of the wrong kind");

    // The name comes from the file and may be very long, so the message quotes at most 64
    // characters of it.
    for (const std::string& extension : document->extensionsRequired)
        if (std::ranges::count(KnownExtensions, extension) == 0)
            throw BadModel("the extension " + extension.substr(0, 64) + " is not supported");
    return std::move(*document);
}

}  // namespace

Source::Source(ByteView file)
{
    const Result<Glb::Chunks> chunks = Glb::Split(file);
    if (!chunks) throw BadModel(chunks.Reason());
    document = ReadDocument(chunks->json);
    _data = chunks->data;
    for (const Buffer& buffer : document.buffers)
        _embedded.push_back(EmbeddedBytes(buffer.uri));
}

ByteView Source::View(int bufferView) const
{
    const BufferView& view = Entry(document.bufferViews, bufferView, "buffer view");
    // Only buffer 0 without an address means the data chunk. `Entry` has checked the index by
    // then, and `_embedded` has one item for each buffer, so the same index holds there.
    const bool inChunk = Entry(document.buffers, view.buffer, "buffer").uri.empty() && view.buffer == 0;
    const ByteView buffer = inChunk ? _data : ByteView(_embedded[view.buffer]);
    Require(inChunk || !buffer.empty(), "a buffer lies outside the file");
    // Added in 64 bits: in 32, an offset of 4294967295 and a length of 2 would wrap to 1 and pass.
    Require(std::uint64_t{view.byteOffset} + view.byteLength <= buffer.size(), "a buffer view runs past its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

void Source::Spend(std::size_t bytes)
{
    // Compared with what is left instead of adding first, so a huge request cannot overflow, and
    // `_spent` never passes the limit.
    Require(bytes <= Left(), "the model would take too much memory");
    _spent += bytes;
}

Bytes EmbeddedBytes(std::string_view uri)
{
    constexpr std::string_view Marker = ";base64,";
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t marker = uri.find(Marker);
    if (!uri.starts_with("data:") || marker == uri.npos) return {};

    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : uri.substr(marker + Marker.size())) {
        if (digit == '=') break;
        const std::size_t value = Digits.find(digit);
        Require(value != Digits.npos, "embedded data is damaged");
        // Six bits come in per digit and eight go out per byte. "TW" is 19 and 22: 19 * 64 + 22 =
        // 1238 in 12 bits, and 1238 >> 4 gives 77, "M", with 4 bits waiting. Bits already written
        // stay above those and are cut off by the cast.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    return bytes;
}

}  // namespace Quillmarsh::inline Engine::Gltf
