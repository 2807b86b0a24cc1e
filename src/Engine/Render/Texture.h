#pragma once

#include "Engine/Core/Image.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Resources.h"

#include <map>

namespace Quillmarsh::inline Engine {

enum class TextureFormat {
    R8,
    Rgba8,
    Srgba8,  ///< Gamma-space colour, which a shader reads and writes as linear.
    Rgba16F,
    Depth16,
    Depth24,
    // Compressed, four channels in one byte per texel; ask `Texture::Supports`.
    Etc2,
    Etc2Srgb,
    Bc7,
    Bc7Srgb,
    Astc4x4,
    Astc4x4Srgb,
};

enum class TextureKind { Flat, Array, Cube };
enum class TextureWrap { Clamp, Repeat, Mirror };

enum class TextureFilter {
    Point,
    Linear,       ///< Trilinear where there are mip levels.
    Anisotropic,  ///< For ground seen at a grazing angle; `Linear` on a software rasteriser.
    Shadow,       ///< Compares depths, for a `sampler2DShadow`.
};

struct TextureDesc {
    static constexpr int FullMipChain = 0;

    std::string name;
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba8;
    TextureKind kind = TextureKind::Flat;
    int layers = 1;  ///< Of an array.
    int mipLevels = 1;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    int samples = 1;  ///< Above 1, a camera that renders into it smooths edges with that many samples per pixel.
};

/// A picture on the GPU, whose origin is its bottom left. Any that is not compressed can be rendered into.
class Texture {
public:
    /// With undefined content.
    static TexturePtr Create(TextureDesc desc);
    /// Takes its size from the image, and fills any further mip levels from it.
    static TexturePtr FromImage(const Image& image, TextureDesc desc);
    /// A packaged PNG of linear data ("maps/noise.png"), repeating and mipmapped, shared by all who ask for it.
    /// Null, and an error in the log, when it does not read.
    static TexturePtr Load(const Path& packaged);
    /// One texel each.
    static const TexturePtr& White();
    static const TexturePtr& Black();

    static bool Supports(TextureFormat format);
    static std::string_view FormatName(TextureFormat format);
    static std::size_t ByteSize(TextureFormat format, int width, int height);

    explicit Texture(TextureDesc desc);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// With `mipLevels` as the true count.
    const TextureDesc& Desc() const { return _desc; }
    int Width() const { return _desc.width; }
    int Height() const { return _desc.height; }

    /// Fills a mip level of a flat texture from `ByteSize` bytes in its own format.
    void Upload(std::span<const std::uint8_t> bytes, int mip = 0);
    /// Fills a flat `Rgba16F` texture.
    void Upload(std::span<const Vec4> texels);
    /// Fills a part of a flat 8-bit texture.
    void UploadRegion(Int2 corner, Int2 size, std::span<const std::uint8_t> bytes);
    void GenerateMips();

    /// Waits for the GPU. For 8-bit formats.
    Image ReadImage(int layer = 0);
    /// Waits for the GPU. For `Rgba16F`; the bottom row comes first.
    std::vector<Vec4> ReadTexels(int layer = 0);

private:
    friend class Gl;

    TextureDesc _desc;
    unsigned _name = 0;
    std::map<int, unsigned> _framebuffers;  ///< By layer, made when first rendered into.
};

}  // namespace Quillmarsh::inline Engine
