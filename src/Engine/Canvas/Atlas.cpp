#include "Engine/Canvas/Atlas.h"

#include "Engine/Render/Texture.h"

namespace Quillmarsh::inline Engine {
namespace {

/// Around each entry its edge is repeated for so many texels, so that filtering does not reach a neighbour.
constexpr int Gutter = 2;
constexpr int ShelfStep = 8;

/// A glyph's coverage inside a clear margin, the bottom row first.
struct Coverage {
    Int2 size;
    std::vector<float> values;

    Coverage(const GlyphBitmap& bitmap, int margin) : size(bitmap.size + 2 * margin), values(size.x * size.y)
    {
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x)
                values[(y + margin) * size.x + x + margin] = bitmap.coverage[y * bitmap.size.x + x] / 255.0f;
    }

    /// With a raised cosine, which is bell-shaped and ends exactly at the radius. The margin must be wider than that.
    /// The result peaks at 1, so that a thin letter gets as deep a shadow as a bold one.
    void Blur(int radius)
    {
        for (const int stride : {1, size.x}) {
            std::vector<float> spread(values.size());
            for (int i = -radius; i <= radius; ++i) {
                const float weight = 1 + std::cos(Pi * i / (radius + 1));
                for (int at = radius * stride; at < std::ssize(values) - radius * stride; ++at)
                    spread[at + i * stride] += values[at] * weight;
            }
            values = std::move(spread);
        }
        const float peak = std::ranges::max(values);
        for (float& value : values)
            value /= peak;
    }

    /// White, with the coverage as alpha.
    Image ToImage() const
    {
        Image image(size.x, size.y);
        for (std::size_t i = 0; i < values.size(); ++i)
            image.pixels[i] = {255, 255, 255, RoundToEven<std::uint8_t>(values[i] * 255)};
        return image;
    }
};

}  // namespace

Atlas::Atlas() : _page(Texture::Create({.name = "Canvas atlas", .width = Size.x, .height = Size.y}))
{
    Image white(1, 1);
    white.At(0, 0).fill(255);
    _white = Add(white);
}

Rect Atlas::Find(const SpritePtr& sprite)
{
    const auto [entry, added] = _sprites.try_emplace(sprite);
    if (added && !sprite->image.pixels.empty()) entry->second = Add(sprite->image);
    return entry->second;
}

Atlas::Glyph Atlas::Find(const GlyphKey& key)
{
    const auto [entry, added] = _glyphs.try_emplace(key);
    if (!added) return entry->second;

    const GlyphBitmap bitmap =
        key.font->Rasterize(key.id, key.pixelsPerEm, static_cast<float>(key.shift) / ShiftSteps, key.embolden);
    if (bitmap.coverage.empty()) return {};
    const int margin = key.blur + 1;
    Coverage coverage(bitmap, margin);
    if (key.blur > 0) coverage.Blur(key.blur);
    return entry->second = {Add(coverage.ToImage()), Vec2(bitmap.corner - margin)};
}

Rect Atlas::Add(const Image& image)
{
    const Int2 size{image.width, image.height};
    const Int2 padded = size + 2 * Gutter;
    const std::optional<Int2> corner = Allot(padded);
    if (!corner) {
        _full = true;
        return {};
    }

    Bytes bytes;
    bytes.reserve(sizeof(Image::Pixel) * padded.x * padded.y);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            const Int2 from = clamp(Int2(x, y) - Gutter, Int2(0), size - 1);
            const Image::Pixel& pixel = image.At(from.x, from.y);
            bytes.insert(bytes.end(), pixel.begin(), pixel.end());
        }
    }
    _page->UploadRegion(*corner, padded, bytes);
    return Rect::Between(*corner + Gutter, *corner + Gutter + size);
}

std::optional<Int2> Atlas::Allot(Int2 size)
{
    const auto suits = [size](const Shelf& shelf) {
        return shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + ShelfStep && shelf.used + size.x <= Size.x;
    };
    auto shelf = std::ranges::find_if(_shelves, suits);
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
        if (top + height > Size.y || size.x > Size.x) return std::nullopt;
        shelf = _shelves.insert(shelf, {top, height});
    }
    return Int2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

}  // namespace Quillmarsh::inline Engine
