/*
 * Turns a KTX2 file into a texture by driving the sandboxed transcoder through `BasisModule`. The
 * file's size, shape and level count are checked first, then transcoding is started, and only then
 * is each level written straight into the texture's own storage.
 */
#include "Engine/Gltf/Sandbox/Ktx2.h"

#include "Engine/Gltf/Sandbox/BasisModule.h"

#include <bit>

namespace Quillmarsh::inline Engine::Gltf {
namespace {

int TranscoderFormat(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Etc2: return 1;
    case TextureFormat::Bc7: return 6;
    case TextureFormat::Astc4x4: return 10;
    default: return 13;
    }
}

}  // namespace

DecodedTexture TranscodeKtx2(Source& source, ByteView file, TextureFormat format)
{
    source.Spend(file.size());
    BasisModule basis(source, file);
    Require(basis.Ask("isValid"), "a KTX2 picture is damaged");
    const std::uint32_t width = basis.Ask("getWidth"), height = basis.Ask("getHeight"), levels = basis.Ask("getLevels");
    Require(std::min(width, height) > 0 && std::max(width, height) <= Limits::ImageSide, "a picture is too large");
    Require(basis.Ask("getFaces") == 1 && basis.Ask("getLayers") == 0, "a KTX2 file holds more than one picture");
    // A longest side of 256 has a bit width of 9, which allows the 9 levels from 256 down to 1.
    // `startTranscoding` stands last so that it runs only once the count has passed.
    Require(levels > 0 && std::cmp_less_equal(levels, std::bit_width(std::max(width, height))) &&
                basis.Ask("startTranscoding"),
            "a KTX2 picture is damaged");

    DecodedTexture texture{{.width = static_cast<int>(width), .height = static_cast<int>(height), .format = format}};
    for (int level = 0; std::cmp_less(level, levels); ++level) {
        // Level 3 of a 64 by 4 picture is 8 by 1, as the shifted height of 0 is raised to 1.
        const std::size_t size = Texture::ByteSize(format, std::max(texture.desc.width >> level, 1),
                                                   std::max(texture.desc.height >> level, 1));
        source.Spend(size);
        basis.Transcode(level, TranscoderFormat(format), texture.levels.emplace_back(size));
    }
    return texture;
}

}  // namespace Quillmarsh::inline Engine::Gltf
