#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Math.h"

#include <array>
#include <functional>

namespace Quillmarsh::inline Engine {

/// A picture in memory: red, green, blue and alpha of eight bits each, the bottom row first.
struct Image {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A picture whose texel (x, y) is `texel(x, y)`: red, green, blue and alpha of 0 to 1.
Image Painted(Int2 size, const std::function<Vec4(int x, int y)>& texel);

enum class PngChannels { Rgb, Rgba };

/// Safe for files from anywhere: refuses pictures with a side above `maxSide`.
Result<Image> DecodePng(std::span<const std::uint8_t> bytes, int maxSide = 8192);
Result<Bytes> EncodePng(const Image& image, PngChannels channels = PngChannels::Rgb);
Result<Image> LoadPng(const Path& file);
Result<> SavePng(const Path& file, const Image& image, PngChannels channels = PngChannels::Rgb);

}  // namespace Quillmarsh::inline Engine
