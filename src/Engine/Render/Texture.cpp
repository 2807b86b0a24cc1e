/*
 * Creates GPU textures, fills them from bytes, images or packaged files, and reads them back. The
 * constructor settles the number of mip levels and allocates storage whose size and format are
 * then fixed; uploads only fill it. A table of formats drives allocation, upload and size
 * reckoning alike. Textures loaded by path and the one-texel ones are made once per run and
 * shared. The methods bind the texture they work on and leave it bound, and all that touch the GPU
 * need a current GL context.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/Gl.h"

#include <bit>

namespace Quillmarsh::inline Engine {
namespace {

struct FormatInfo {
    std::string_view name;
    GLenum stored;
    GLenum channels = 0;  ///< 0 for a compressed format, which is blocks of 4 x 4 texels in 16 bytes.
    GLenum type = 0;
    // Stays 1 for compressed formats, whose 16 bytes cover 16 texels.
    int bytesPerTexel = 1;
};

const FormatInfo& Info(TextureFormat format)
{
    // Indexed by the value of `TextureFormat`, so the rows must keep the order of that enum; a
    // format added to one has to be added at the same place in the other.
    static constexpr FormatInfo Formats[] = {
        {"R8", GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
        {"RGBA8", GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {"RGBA8 sRGB", GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {"RGBA16F", GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8},
        {"D16", GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2},
        {"D24", GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4},
        {"ETC2", GL_COMPRESSED_RGBA8_ETC2_EAC},
        {"ETC2 sRGB", GL_COMPRESSED_SRGB8_ALPHA8_ETC2_EAC},
        {"BC7", GL_COMPRESSED_RGBA_BPTC_UNORM_EXT},
        {"BC7 sRGB", GL_COMPRESSED_SRGB_ALPHA_BPTC_UNORM_EXT},
        {"ASTC 4x4", GL_COMPRESSED_RGBA_ASTC_4x4_KHR},
        {"ASTC 4x4 sRGB", GL_COMPRESSED_SRGB8_ALPHA8_ASTC_4x4_KHR},
    };
    return Formats[static_cast<int>(format)];
}

// Works on whichever texture is bound to `kind`, so the caller binds first.
void SetSampling(GLenum kind, const TextureDesc& desc)
{
    constexpr GLint Wraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    constexpr float Anisotropy = 8;
    const GLint filter = desc.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmapping filter is chosen only where there are further levels to blend. With `Point`,
    // minification reads the base level alone.
    const bool trilinear = desc.mipLevels > 1 && filter == GL_LINEAR;
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, trilinear ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, Wraps[static_cast<int>(desc.wrap)]);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, Wraps[static_cast<int>(desc.wrap)]);
    if (desc.filter == TextureFilter::Shadow) glTexParameteri(kind, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Without the extension the parameter would be a GL error, so the texture stays merely linear.
    if (desc.filter == TextureFilter::Anisotropic && !Graphics::IsSoftwareRasteriser() &&
        epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(kind, GL_TEXTURE_MAX_ANISOTROPY_EXT, Anisotropy);
}

const TexturePtr& OneTexel(PerRun<TexturePtr>& kept, Image::Pixel texel)
{
    // The defaults of `TextureDesc` are one texel of `Rgba8`, which is just what one pixel fills.
    if (!*kept) {
        *kept = Texture::Create({.name = "One texel"});
        (*kept)->Upload(texel);
    }
    return *kept;
}

}  // namespace

TexturePtr Texture::Create(TextureDesc desc)
{
    return std::make_shared<Texture>(std::move(desc));
}

TexturePtr Texture::FromImage(const Image& image, TextureDesc desc)
{
    desc.width = image.width;
    desc.height = image.height;
    TexturePtr texture = Create(std::move(desc));
    // Level 0 has to be filled first, since GenerateMips derives the others from it. The size in
    // `desc` has been overwritten by the image's.
    texture->Upload(
        {reinterpret_cast<const std::uint8_t*>(image.pixels.data()), image.pixels.size() * sizeof(Image::Pixel)});
    texture->GenerateMips();
    return texture;
}

TexturePtr Texture::Load(const Path& packaged)
{
    static PerRun<std::map<Path, TexturePtr>> s_loaded;
    // The entry goes in empty before anything is read. A file that fails therefore stays null, and
    // later requests get null without another read or another line in the log.
    const auto [entry, isNew] = s_loaded->try_emplace(packaged);
    if (!isNew) return entry->second;

    const Result<Bytes> bytes = Folders::ReadPackaged(packaged);
    const Result<Image> image = bytes ? DecodePng(*bytes) : Failure{bytes.Reason()};
    if (!image) {
        Log::Error("[Texture] {}: {}", packaged.string(), image.Reason());
        return nullptr;
    }
    return entry->second = FromImage(*image, {.name = packaged,
                                              .mipLevels = TextureDesc::FullMipChain,
                                              .filter = TextureFilter::Anisotropic,
                                              .wrap = TextureWrap::Repeat});
}

const TexturePtr& Texture::White()
{
    static PerRun<TexturePtr> s_white;
    return OneTexel(s_white, {255, 255, 255, 255});
}

const TexturePtr& Texture::Black()
{
    static PerRun<TexturePtr> s_black;
    return OneTexel(s_black, {0, 0, 0, 0});
}

bool Texture::Supports(TextureFormat format)
{
    // Only BC7 and ASTC depend on an extension here; every other format, ETC2 included, is
    // reported as supported without asking the driver.
    if (format == TextureFormat::Bc7 || format == TextureFormat::Bc7Srgb)
        return epoxy_has_gl_extension("GL_EXT_texture_compression_bptc");
    if (format == TextureFormat::Astc4x4 || format == TextureFormat::Astc4x4Srgb)
        return epoxy_has_gl_extension("GL_KHR_texture_compression_astc_ldr");
    return true;
}

std::string_view Texture::FormatName(TextureFormat format)
{
    return Info(format).name;
}

std::size_t Texture::ByteSize(TextureFormat format, int width, int height)
{
    const int block = Info(format).channels ? 1 : 4;
    // Rounds a side up to whole blocks: 5 x 3 texels count as 8 x 4 when compressed, 32 bytes, but
    // as 15 bytes in `R8`. The cast comes before the multiplications, so that they are not done in
    // int.
    const auto padded = [&](int side) { return static_cast<std::size_t>((side + block - 1) / block) * block; };
    return padded(width) * padded(height) * Info(format).bytesPerTexel;
}

Texture::Texture(TextureDesc desc) : _desc(std::move(desc))
{
    // The levels from the longer side down to 1: 256 and 300 both give 9, and 1 gives 1. A larger
    // request is cut to this, as GL refuses storage with more levels than the size allows.
    const auto fullChain = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))));
    if (_desc.mipLevels == TextureDesc::FullMipChain || _desc.mipLevels > fullChain) _desc.mipLevels = fullChain;

    const GLenum kind = Gl::Kind(*this);
    glGenTextures(1, &_name);
    glBindTexture(kind, _name);
    if (_desc.kind == TextureKind::Array)
        glTexStorage3D(kind, _desc.mipLevels, Info(_desc.format).stored, Width(), Height(), _desc.layers);
    else
        glTexStorage2D(kind, _desc.mipLevels, Info(_desc.format).stored, Width(), Height());
    SetSampling(kind, _desc);
    ++LiveResources.textures;
}

Texture::~Texture()
{
    // A texture that is being rendered into is unbound first, so that its framebuffers are not
    // deleted while they are the current target.
    if (Gl::IsTarget(*this)) Gl::BindTarget({});
    for (const auto& [layer, framebuffer] : _framebuffers)
        glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &_name);
    --LiveResources.textures;
}

void Texture::Upload(std::span<const std::uint8_t> bytes, int mip)
{
    const FormatInfo& info = Info(_desc.format);
    // Each level halves the sides, never below 1: level 4 of a 256 x 4 texture is 16 x 1.
    const int width = std::max(Width() >> mip, 1);
    const int height = std::max(Height() >> mip, 1);
    const std::size_t size = ByteSize(_desc.format, width, height);
    // Too few bytes would have GL read past the end of the span, so nothing is uploaded. Surplus
    // bytes are ignored.
    if (bytes.size() < size) return Log::Error("[Texture] {}: too few bytes for level {}", _desc.name, mip);

    glBindTexture(GL_TEXTURE_2D, _name);
    if (info.channels)
        glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, width, height, info.channels, info.type, bytes.data());
    else
        glCompressedTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, width, height, info.stored, static_cast<GLsizei>(size),
                                  bytes.data());
}

void Texture::Upload(std::span<const Vec4> texels)
{
    assert(std::ssize(texels) == Width() * Height());
    glBindTexture(GL_TEXTURE_2D, _name);
    // GL narrows the floats to the texture's half floats. Only level 0 is filled, so further
    // levels need GenerateMips afterwards.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_FLOAT, texels.data());
}

void Texture::UploadRegion(Int2 corner, Int2 size, std::span<const std::uint8_t> bytes)
{
    // The rows are packed to the region's width, not the texture's. The check is an assert, so it
    // is gone from builds with NDEBUG.
    assert(bytes.size() >= ByteSize(_desc.format, size.x, size.y));
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, Info(_desc.format).channels, GL_UNSIGNED_BYTE,
                    bytes.data());
}

void Texture::GenerateMips()
{
    if (_desc.mipLevels == 1) return;
    glBindTexture(Gl::Kind(*this), _name);
    glGenerateMipmap(Gl::Kind(*this));
}

Image Texture::ReadImage(int layer)
{
    Image image(Width(), Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Gl::Framebuffer(*this, layer));
    // Always four channels: from an `R8` texture, green and blue read as 0 and alpha as 255. The
    // texture's framebuffer stays bound for reading.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

std::vector<Vec4> Texture::ReadTexels(int layer)
{
    std::vector<Vec4> texels(static_cast<std::size_t>(Width()) * Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Gl::Framebuffer(*this, layer));
    // Read as floats, since values beyond 0 to 1 would not survive as bytes.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_FLOAT, texels.data());
    return texels;
}

}  // namespace Quillmarsh::inline Engine
