/*
 * Gathers glTF's document and binary data, and writes them as one GLB file. Each view appends to a
 * single buffer and records its offset, and Finish puts headers before the two chunks.
 */
#include "Kit/GlbFile.h"

namespace Quillmarsh::Forge {
namespace {

constexpr std::uint32_t FileTag = 0x46546C67, JsonTag = 0x4E4F534A, BufferTag = 0x004E4942;
constexpr std::size_t FileHeaderSize = 12, ChunkHeaderSize = 8;

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays.
constexpr std::size_t Aligned(std::size_t size)
{
    return (size + 3) / 4 * 4;
}

// Writes the low 32 bits of each word, lowest byte first, as GLB requires on whatever machine.
void AppendWords(Bytes& file, std::initializer_list<std::size_t> words)
{
    for (const std::size_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            file.push_back(static_cast<std::uint8_t>(word >> shift));
}

}  // namespace

// The list is created by its first entry.
int GlbFile::Add(const char* list, Json entry)
{
    document[list].push_back(std::move(entry));
    return static_cast<int>(document[list].size()) - 1;
}

int GlbFile::AddView(std::span<const std::byte> bytes, Use use)
{
    Json view = {{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", bytes.size()}};
    if (use != Use::Other) view["target"] = static_cast<int>(use);
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    _buffer.insert(_buffer.end(), first, first + bytes.size());
    // Padding follows the data and is not counted in its length: after 6 bytes at offset 0, the
    // next view starts at 8.
    _buffer.resize(Aligned(_buffer.size()));
    return Add("bufferViews", std::move(view));
}

void GlbFile::SetRange(int accessor, Json least, Json most)
{
    document["accessors"][accessor]["min"] = std::move(least);
    document["accessors"][accessor]["max"] = std::move(most);
}

// To be called once, after everything else, because it adds the buffer's entry to the document.
Bytes GlbFile::Finish()
{
    Add("buffers", {{"byteLength", _buffer.size()}});
    std::string text = JsonText(document);
    // GLB pads its JSON with spaces, and the sizes below must include them. The buffer is already
    // aligned by AddView.
    text.resize(Aligned(text.size()), ' ');

    Bytes file;
    AppendWords(file, {FileTag, 2, FileHeaderSize + 2 * ChunkHeaderSize + text.size() + _buffer.size()});
    AppendWords(file, {text.size(), JsonTag});
    file.insert(file.end(), text.begin(), text.end());
    AppendWords(file, {_buffer.size(), BufferTag});
    file.insert(file.end(), _buffer.begin(), _buffer.end());
    return file;
}

}  // namespace Quillmarsh::Forge
