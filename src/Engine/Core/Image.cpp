/*
 * Makes pictures from a function and carries them to and from PNG through libpng's simplified
 * interface. Loading and saving join the decoder and encoder here to the whole-file functions,
 * passing on the reason for a failure from either step. Rows stay bottom first in memory, so both
 * directions give libpng a negative row stride.
 */
#include "Engine/Core/Image.h"

#include <png.h>

namespace Quillmarsh::inline Engine {

Image Painted(Int2 size, const std::function<Vec4(int x, int y)>& texel)
{
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec4 value = texel(x, y);
            for (int channel = 0; channel < 4; ++channel)
                image.At(x, y)[channel] = RoundToEven<std::uint8_t>(value[channel] * 255);
        }
    return image;
}

Result<Image> DecodePng(std::span<const std::uint8_t> bytes, int maxSide)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Failure{png.message};
    // Only the header has been read at this point, so an oversized picture is turned away before
    // its pixels are allocated. Leaving before the read is finished means that the png state must
    // be freed by hand.
    if (std::cmp_greater(std::max(png.width, png.height), maxSide)) {
        png_image_free(&png);
        return Failure{"the picture is too large"};
    }

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    png.format = PNG_FORMAT_RGBA;
    // The stride counts channel samples, so a row 5 pixels wide is −20. The sign alone tells
    // libpng that the buffer begins with the bottom row; the pointer passed is still the buffer's
    // start.
    const int bottomUp = -4 * image.width;
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), bottomUp, nullptr)) return Failure{png.message};
    return image;
}

Result<Bytes> EncodePng(const Image& image, PngChannels channels)
{
    const int channelCount = channels == PngChannels::Rgb ? 3 : 4;
    Bytes samples;
    samples.reserve(image.pixels.size() * channelCount);
    // Copies the channels tightly packed, without padding between rows, as the stride below
    // expects; for Rgb the alpha is dropped.
    for (const Image::Pixel& pixel : image.pixels)
        for (int channel = 0; channel < channelCount; ++channel)
            samples.push_back(pixel[channel]);

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = channels == PngChannels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    // This is an upper bound for the encoded size. Writing replaces it with the number of bytes
    // used, to which the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size);
    const int bottomUp = -channelCount * image.width;
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, samples.data(), bottomUp, nullptr))
        return Failure{png.message};
    bytes.resize(size);
    return bytes;
}

Result<Image> LoadPng(const Path& file)
{
    const Result<Bytes> bytes = Files::ReadBytes(file);
    if (!bytes) return Failure{bytes.Reason()};
    return DecodePng(*bytes);
}

Result<> SavePng(const Path& file, const Image& image, PngChannels channels)
{
    const Result<Bytes> bytes = EncodePng(image, channels);
    if (!bytes) return Failure{bytes.Reason()};
    return Files::WriteBytes(file, *bytes);
}

}  // namespace Quillmarsh::inline Engine
