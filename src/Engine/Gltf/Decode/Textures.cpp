/*
 * Decodes the textures that materials use as base colour, normal or metallic-roughness maps, each
 * with its sampler's settings. `UsesOfTextures` first finds what each one serves for, which
 * decides how a picture's mip levels are averaged and whether the format becomes sRGB. PNG and
 * JPEG pictures are unpacked here, while Basis ones go to `TranscodeKtx2`. A single Basis texture
 * changes the row order of all the unpacked ones.
 */
#include "Engine/Core/Jpeg.h"
#include "Engine/Gltf/Decode/Steps.h"
#include "Engine/Gltf/Sandbox/Ktx2.h"

#include <cstring>

namespace Quillmarsh::inline Engine::Gltf {
namespace {

// In rising order of claim, since `UsesOfTextures` keeps the greatest: a texture that serves as
// both data and colour is treated as colour.
enum class Use { None, Data, Colour };

std::vector<Use> UsesOfTextures(const Document& document)
{
    std::vector<Use> uses(document.textures.size(), Use::None);
    const auto note = [&](const std::optional<GltfTextureInfo>& info, Use use) {
        if (!info || info->index == -1) return;
        // Called for its range check, ahead of the plain indexing below.
        Entry(uses, info->index, "texture");
        uses[info->index] = std::max(uses[info->index], use);
    };
    for (const GltfMaterial& material : document.materials) {
        note(material.normalTexture, Use::Data);
        if (!material.pbrMetallicRoughness) continue;
        note(material.pbrMetallicRoughness->baseColorTexture, Use::Colour);
        note(material.pbrMetallicRoughness->metallicRoughnessTexture, Use::Data);
    }
    return uses;
}

/// The next mip level. Colours are averaged as their squares, which is near enough to averaging their light.
Bytes Halved(const Bytes& texels, int width, int height, Use use)
{
    // Byte steps to the neighbouring texel and row. Along a side of 1 the step is 0, so the same
    // texel is read twice and the average still holds. Of a longer odd side, the last column or
    // row is left out: 5 texels make 2.
    const std::size_t across = width > 1 ? 4 : 0;
    const std::size_t up = height > 1 ? 4 * width : 0;
    Bytes half(std::size_t{4} * std::max(width / 2, 1) * std::max(height / 2, 1));
    std::uint8_t* out = half.data();
    for (int y = 0; y < std::max(height / 2, 1); ++y) {
        for (int x = 0; x < std::max(width / 2, 1); ++x) {
            const std::uint8_t* in = &texels[2 * (y * up + x * across)];
            for (int channel = 0; channel < 4; ++channel, ++in) {
                const int a = in[0], b = in[across], c = in[up], d = in[up + across];
                // Alpha is not a colour and is averaged as it is. Two texels of 0 and two of 255
                // make about 180 as colour, but 128 as data.
                const bool asLight = use == Use::Colour && channel < 3;
                *out++ = asLight ? ToInt<std::uint8_t>(std::sqrt((a * a + b * b + c * c + d * d) / 4.0f) + 0.5f)
                                 : static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
            }
        }
    }
    return half;
}

/// With all its mip levels, which a software rasteriser would otherwise make on the main thread.
DecodedTexture DecodePicture(Source& source, ByteView bytes, Use use, bool topRowFirst)
{
    // A JPEG starts with 0xff and a PNG with 0x89. `DecodeTexture` has refused empty pictures, so
    // there is a first byte to look at.
    const bool jpeg = bytes[0] == 0xff;
    const Result<Image> image = jpeg ? DecodeJpeg(bytes, Limits::ImageSide) : DecodePng(bytes, Limits::ImageSide);
    if (!image) throw BadModel("a picture does not read: " + image.Reason());
    const std::size_t rowBytes = std::size_t{4} * image->width;
    source.Spend(bytes.size() + rowBytes * image->height * 3 / 2);

    DecodedTexture texture{{.width = image->width, .height = image->height}};
    Bytes& first = texture.levels.emplace_back(rowBytes * image->height);
    for (int y = 0; y < image->height; ++y)
        std::memcpy(&first[y * rowBytes], &image->At(0, topRowFirst ? image->height - 1 - y : y), rowBytes);
    // `w` and `h` are the size of the last level made: a picture of 8 by 2 goes on to 4 by 1, 2 by
    // 1 and 1 by 1. `first` must not be used from here on, as the list may move when it grows.
    for (int w = image->width, h = image->height; w > 1 || h > 1; w = std::max(w / 2, 1), h = std::max(h / 2, 1))
        texture.levels.push_back(Halved(texture.levels.back(), w, h, use));
    return texture;
}

TextureFormat AsSrgb(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Etc2: return TextureFormat::Etc2Srgb;
    case TextureFormat::Bc7: return TextureFormat::Bc7Srgb;
    case TextureFormat::Astc4x4: return TextureFormat::Astc4x4Srgb;
    default: return TextureFormat::Srgba8;
    }
}

/// A texture wraps alike both ways here. Repeating wins, since clamping what was meant to repeat smears it all.
void ApplySampler(const Sampler& sampler, TextureDesc& desc)
{
    desc.filter = sampler.magFilter == Sampler::Nearest ? TextureFilter::Point : TextureFilter::Linear;
    // The result is clamped only if both ways are. With S clamped and T mirrored, the texture
    // mirrors; with neither clamped, S decides.
    const int wrap = sampler.wrapS == Sampler::ClampToEdge ? sampler.wrapT : sampler.wrapS;
    desc.wrap = wrap == Sampler::ClampToEdge      ? TextureWrap::Clamp
                : wrap == Sampler::MirroredRepeat ? TextureWrap::Mirror
                                                  : TextureWrap::Repeat;
}

int BasisImageOf(const TextureEntry& entry)
{
    return entry.extensions.KHR_texture_basisu.source;
}

DecodedTexture DecodeTexture(Source& source, const TextureEntry& entry, Use use, TextureFormat compressedAs,
                             bool topRowFirst)
{
    const bool basis = BasisImageOf(entry) != -1;
    // A texture without levels still takes its place in the list, since materials refer to
    // textures by index.
    if (use == Use::None || (!basis && entry.source == -1)) return {};

    const ImageEntry& image = Entry(source.document.images, basis ? BasisImageOf(entry) : entry.source, "image");
    // `bytes` may point into this, so it must live until the picture is decoded.
    const Bytes embedded = EmbeddedBytes(image.uri);
    if (image.bufferView == -1 && embedded.empty()) return {};
    const ByteView bytes = image.bufferView == -1 ? ByteView(embedded) : source.View(image.bufferView);
    Require(!bytes.empty(), "a picture is empty");

    DecodedTexture texture =
        basis ? TranscodeKtx2(source, bytes, compressedAs) : DecodePicture(source, bytes, use, topRowFirst);
    texture.desc.name = "Model texture";
    texture.desc.mipLevels = static_cast<int>(texture.levels.size());
    // A data map keeps its format, since reading its numbers as sRGB would change them.
    if (use == Use::Colour) texture.desc.format = AsSrgb(texture.desc.format);
    ApplySampler(entry.sampler == -1 ? Sampler{} : Entry(source.document.samplers, entry.sampler, "sampler"),
                 texture.desc);
    return texture;
}

}  // namespace

void DecodeTextures(Source& source, TextureFormat compressedAs, DecodedModel& model)
{
    const std::vector<TextureEntry>& entries = source.document.textures;
    Require(entries.size() <= Limits::Objects, "there are too many textures");

    // Compressed blocks cannot be turned over, and a material's maps share one set of coordinates.
    model.texturesFlipped = std::ranges::any_of(entries, [](const auto& entry) { return BasisImageOf(entry) != -1; });
    const std::vector<Use> uses = UsesOfTextures(source.document);
    for (std::size_t i = 0; i < entries.size(); ++i)
        model.textures.push_back(DecodeTexture(source, entries[i], uses[i], compressedAs, model.texturesFlipped));
}

}  // namespace Quillmarsh::inline Engine::Gltf
