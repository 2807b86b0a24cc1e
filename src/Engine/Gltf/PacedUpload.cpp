#include "Engine/Gltf/PacedUpload.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Mesh.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::size_t BytesPerFrame = 1536 << 10;
constexpr std::size_t BytesPerStrip = BytesPerFrame / 2;
constexpr std::size_t BytesPerVertex = 64;

struct Allowance {
    std::int64_t frame = -1;
    std::size_t spent = 0;

    bool Take(std::size_t bytes)
    {
        if (frame != Time::FrameCount()) *this = {Time::FrameCount(), 0};
        if (spent > 0 && spent + bytes > BytesPerFrame) return false;
        spent += bytes;
        return true;
    }
};

PerRun<Allowance> s_allowance;

}  // namespace

Routine PacedUpload::Claim(std::size_t bytes) const
{
    while (!_atOnce && !s_allowance->Take(bytes))
        co_await NextFrame();
}

Routine PacedUpload::Send(DecodedTexture texture, TexturePtr* into) const
{
    if (texture.levels.empty()) co_return;
    const TextureDesc& desc = texture.desc;
    // A driver may clear a new texture, which costs as much as filling it.
    co_await Claim(texture.levels[0].size());
    const TexturePtr made = Texture::Create(desc);

    int mip = 0;
    if (desc.format == TextureFormat::Rgba8 || desc.format == TextureFormat::Srgba8) {
        const std::size_t rowBytes = Texture::ByteSize(desc.format, desc.width, 1);
        const int stripRows = static_cast<int>(BytesPerStrip / rowBytes);
        for (int row = 0; row < desc.height; row += stripRows) {
            const int rows = std::min(stripRows, desc.height - row);
            const auto strip = std::span(texture.levels[0]).subspan(row * rowBytes, rows * rowBytes);
            co_await Claim(strip.size());
            made->UploadRegion({0, row}, {desc.width, rows}, strip);
        }
        ++mip;
    }
    for (; mip < desc.mipLevels; ++mip) {
        co_await Claim(texture.levels[mip].size());
        made->Upload(texture.levels[mip], mip);
    }
    *into = made;
    // Giving megabytes back to the system takes milliseconds too.
    TaskPool::Post([spent = std::move(texture.levels)] {});
}

Routine PacedUpload::Send(MeshPtr mesh) const
{
    co_await Claim(mesh->Data().positions.size() * BytesPerVertex + std::span(mesh->Data().indices).size_bytes());
    mesh->Upload();
}

}  // namespace Quillmarsh::inline Engine
