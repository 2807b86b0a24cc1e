/*
 * Reads, writes and samples a grid of four-component texels, and makes a texture of it on demand.
 * `Load` and `Save` copy memory straight to and from the file, so both depend on the same layout
 * and byte order.
 */
#include "Engine/Render/DataMap.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Folders.h"

#include <cstring>

namespace Quillmarsh::inline Engine {

std::shared_ptr<DataMap> DataMap::Load(const Path& packaged)
{
    constexpr int MaxSide = 8192;
    const Result<Bytes> bytes = Folders::ReadPackaged(packaged);
    // Stays zero when the file is missing or too short, which fails the check below before `bytes`
    // is dereferenced.
    Int2 size(0);
    if (bytes && bytes->size() >= sizeof size) std::memcpy(&size, bytes->data(), sizeof size);
    const bool plausible = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= MaxSide;
    // The length must match exactly: a 2 by 2 map has 8 + 4 × 16 = 72 bytes. The sides are bounded
    // first, which keeps the product small.
    if (!plausible || bytes->size() != sizeof size + sizeof(Vec4) * size.x * size.y) {
        Log::Error("[DataMap] {}: {}", packaged.string(), bytes ? "the file is damaged" : bytes.Reason());
        return nullptr;
    }

    std::vector<Vec4> texels(static_cast<std::size_t>(size.x) * size.y);
    std::memcpy(texels.data(), bytes->data() + sizeof size, texels.size() * sizeof(Vec4));
    return std::make_shared<DataMap>(size, std::move(texels));
}

Result<> DataMap::Save(const Path& file) const
{
    Bytes bytes(sizeof _size + _texels.size() * sizeof(Vec4));
    std::memcpy(bytes.data(), &_size, sizeof _size);
    std::memcpy(bytes.data() + sizeof _size, _texels.data(), _texels.size() * sizeof(Vec4));
    return Files::WriteBytes(file, bytes);
}

Vec4 DataMap::Sample(Vec2 uv) const
{
    // Texel centres lie at halves: with 4 texels across, u = 0.5 lands at 1.5, midway between
    // texels 1 and 2.
    const Vec2 at = clamp(uv * Vec2(_size) - 0.5f, Vec2(0), Vec2(_size - 1));
    const Int2 low(FloorToInt(at.x), FloorToInt(at.y));
    // At the last column or row both neighbours are the same texel, so nothing is read past the
    // end.
    const Int2 high = min(low + 1, _size - 1);
    const auto row = [&](int y) {
        return Lerp(_texels[y * _size.x + low.x], _texels[y * _size.x + high.x], Fract(at.x));
    };
    return Lerp(row(low.y), row(high.y), Fract(at.y));
}

const TexturePtr& DataMap::AsTexture()
{
    if (!_texture) {
        _texture = Texture::Create(
            {.name = "Data map", .width = _size.x, .height = _size.y, .format = TextureFormat::Rgba16F});
        _texture->Upload(_texels);
    }
    return _texture;
}

}  // namespace Quillmarsh::inline Engine
