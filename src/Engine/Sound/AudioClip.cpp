/*
 * Turns floats into 16-bit samples, and a clip into the bytes of a WAV file and back. `DecodeWav`
 * walks the file chunk by chunk until it meets the sound, while `EncodeWav` writes one fixed
 * header with the samples behind it. Both copy whole structs from or to the bytes, so the order
 * and width of the struct fields are the file's layout.
 */
#include "Engine/Sound/AudioClip.h"

#include "Engine/Core/Math.h"

#include <bit>
#include <cstring>

namespace Quillmarsh::inline Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "a WAV file's numbers are copied as they lie");

using Tag = std::array<char, 4>;
constexpr Tag Riff{'R', 'I', 'F', 'F'}, Wave{'W', 'A', 'V', 'E'}, FormatTag{'f', 'm', 't', ' '},
    DataTag{'d', 'a', 't', 'a'};

struct Chunk {
    Tag tag;
    std::uint32_t size;
};

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bits;
};

constexpr std::uint16_t Pcm = 1;

// 8 + 4 + 8 + 16 + 8 = 44 bytes with no padding between the fields; a new or wider field would
// shift everything behind it.
struct Header {
    Chunk riff;
    Tag wave;
    Chunk formatChunk;
    Format format;
    Chunk dataChunk;
};

/// Takes a value off the front of `bytes`; false when they are too few.
template <class T>
bool Take(std::span<const std::uint8_t>& bytes, T& value)
{
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes = bytes.subspan(sizeof value);
    return true;
}

bool Playable(const Format& format)
{
    // Besides refusing other encodings, this keeps the channel count from being zero, as
    // `DecodeWav` and `Frames` divide by it, and the rate within an `int`.
    return format.encoding == Pcm && format.bits == 16 && (format.channels == 1 || format.channels == 2) &&
           format.sampleRate >= 1000 && format.sampleRate <= 384000;
}

}  // namespace

AudioClip AudioClip::FromFloats(std::span<const float> interleaved, int sampleRate, int channels)
{
    AudioClip clip{.sampleRate = sampleRate, .channels = channels};
    clip.samples.reserve(interleaved.size());
    // Clamping comes first, because 1.5 * 32767 would not fit in 16 bits. -1 becomes -32767, so
    // -32768 does not occur.
    for (const float sample : interleaved)
        clip.samples.push_back(RoundToEven<std::int16_t>(Clamp(sample, -1, 1) * 32767));
    return clip;
}

Result<AudioClip> AudioClip::DecodeWav(std::span<const std::uint8_t> bytes)
{
    Chunk chunk{};
    Tag kind{};
    if (!Take(bytes, chunk) || !Take(bytes, kind) || chunk.tag != Riff || kind != Wave)
        return Failure{"not a WAV file"};

    Format format{};
    while (Take(bytes, chunk) && chunk.size <= bytes.size()) {
        std::span<const std::uint8_t> content = bytes.first(chunk.size);
        // An odd chunk is followed by a padding byte, so a size of 5 moves on by 6. The minimum
        // lets the last chunk go without it.
        bytes = bytes.subspan(std::min<std::size_t>(chunk.size + chunk.size % 2, bytes.size()));
        // Takes the first 16 bytes and ignores the rest of a longer chunk. A shorter one leaves
        // `format` as it was, and a format that is still zero is refused once the sound is
        // reached.
        if (chunk.tag == FormatTag) Take(content, format);
        if (chunk.tag != DataTag) continue;
        if (!Playable(format)) return Failure{"not 16-bit PCM in one or two channels"};

        AudioClip clip{.sampleRate = static_cast<int>(format.sampleRate), .channels = format.channels};
        // Rounds down to whole frames: 11 bytes in stereo are 5 samples, then 2 frames, so 4
        // samples are kept.
        clip.samples.resize(content.size() / sizeof(std::int16_t) / clip.channels * clip.channels);
        if (clip.samples.empty()) return Failure{"it holds no sound"};
        std::memcpy(clip.samples.data(), content.data(), clip.samples.size() * sizeof(std::int16_t));
        return clip;
    }
    return Failure{"the file is cut short"};
}

Bytes AudioClip::EncodeWav() const
{
    const auto size = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const Header header{{Riff, static_cast<std::uint32_t>(sizeof(Header) - sizeof(Chunk) + size)},
                        Wave,
                        {FormatTag, sizeof(Format)},
                        {Pcm, static_cast<std::uint16_t>(channels), rate, rate * frameSize, frameSize, 16},
                        {DataTag, size}};
    Bytes bytes(sizeof header + size);
    std::memcpy(bytes.data(), &header, sizeof header);
    // An empty vector may give a null pointer, which `memcpy` must not get even for zero bytes.
    if (size > 0) std::memcpy(bytes.data() + sizeof header, samples.data(), size);
    return bytes;
}

}  // namespace Quillmarsh::inline Engine
