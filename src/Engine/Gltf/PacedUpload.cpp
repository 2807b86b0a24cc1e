#include "Engine/Gltf/PacedUpload.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Mesh.h"

#include <bitset>
#include <deque>
#include <ranges>

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::size_t BytesPerFrame = 1536 << 10;
constexpr std::size_t BytesPerStrip = BytesPerFrame / 2;

struct Allowance {
    std::int64_t frame = -1;
    std::size_t spent = 0;
    std::int64_t lastSpent = -1;  ///< The frame in which something last went up.

    bool Idle() const { return lastSpent < Time::FrameCount() - 1; }

    void SpendAll() { *this = {Time::FrameCount(), BytesPerFrame, Time::FrameCount()}; }

    bool Take(std::size_t bytes)
    {
        if (frame != Time::FrameCount()) *this = {Time::FrameCount(), 0};
        if (spent > 0 && spent + bytes > BytesPerFrame) return false;
        spent += bytes;
        lastSpent = frame;
        return true;
    }
};

PerRun<Allowance> s_allowance;

/// A texture smaller than this is quickly made; together the spares hold at most `SpareBytes`, one find in the
/// hand's worth of uncompressed pictures.
constexpr std::size_t SmallestSpare = 1 << 20;
constexpr std::size_t SpareBytes = 24 << 20;
/// Each spare holds at least `SmallestSpare`.
constexpr std::size_t MostSpares = SpareBytes / SmallestSpare;

std::size_t StorageBytes(const TextureDesc& desc)
{
    std::size_t bytes = 0;
    for (int mip = 0; mip < desc.mipLevels; ++mip)
        bytes += Texture::ByteSize(desc.format, std::max(desc.width >> mip, 1), std::max(desc.height >> mip, 1));
    return bytes * static_cast<std::size_t>(desc.layers);
}

bool Alike(const TextureDesc& a, const TextureDesc& b)
{
    return a.width == b.width && a.height == b.height && a.format == b.format && a.kind == b.kind &&
           a.layers == b.layers && a.mipLevels == b.mipLevels && a.filter == b.filter && a.wrap == b.wrap &&
           a.samples == b.samples;
}

/// Frames, some seconds, in which the memory that letting the spares go gave back is left to the system before
/// spares are prepared again.
constexpr std::int64_t SettleFrames = 300;

struct Spares {
    std::deque<std::unique_ptr<Texture>> textures;  ///< The oldest first.
    std::size_t bytes = 0;
    std::int64_t letGoAt = std::numeric_limits<std::int64_t>::min() / 2;

    /// The first shape that no spare is left for once each spare has stood for one alike.
    const TextureDesc* Lacking(std::span<const TextureDesc> shapes) const
    {
        std::bitset<MostSpares> counted;  // asked every idle frame, so it allocates nothing
        for (const TextureDesc& shape : shapes) {
            if (!Kept(shape)) continue;
            const auto alike = [&](std::size_t i) { return !counted[i] && Alike(textures[i]->Desc(), shape); };
            const auto found = std::ranges::find_if(std::views::iota(std::size_t{0}, textures.size()), alike);
            if (*found == textures.size()) return &shape;
            counted[*found] = true;
        }
        return nullptr;
    }

    std::unique_ptr<Texture> Take(const TextureDesc& desc)
    {
        const auto found =
            std::ranges::find_if(textures, [&](const auto& spare) { return Alike(spare->Desc(), desc); });
        if (found == textures.end()) return nullptr;
        std::unique_ptr<Texture> taken = std::move(*found);
        textures.erase(found);
        bytes -= StorageBytes(taken->Desc());
        return taken;
    }

    static bool Kept(const TextureDesc& desc)
    {
        const std::size_t size = StorageBytes(desc);
        return size >= SmallestSpare && size <= SpareBytes;
    }

    void Keep(std::unique_ptr<Texture> texture)
    {
        if (!Kept(texture->Desc())) return;
        const std::size_t size = StorageBytes(texture->Desc());
        bytes += size;
        textures.push_back(std::move(texture));
        while (bytes > SpareBytes) {
            bytes -= StorageBytes(textures.front()->Desc());
            textures.pop_front();
        }
    }
};

/// Shared with the textures' deleters, which must not keep a texture for a run that has ended.
PerRun<std::shared_ptr<Spares>> s_spares;

const std::shared_ptr<Spares>& SparesOfRun()
{
    std::shared_ptr<Spares>& spares = *s_spares;
    if (!spares) spares = std::make_shared<Spares>();
    return spares;
}

/// One that goes back to the spares when the last model that uses it has gone.
TexturePtr Shared(std::unique_ptr<Texture> texture)
{
    return {texture.release(), [spares = std::weak_ptr(SparesOfRun())](Texture* gone) {
                std::unique_ptr<Texture> owned(gone);
                if (const std::shared_ptr<Spares> keeping = spares.lock()) keeping->Keep(std::move(owned));
            }};
}

}  // namespace

bool PacedUpload::Prepare(std::span<const TextureDesc> shapes)
{
    Spares& spares = *SparesOfRun();
    const TextureDesc* lacking = spares.Lacking(shapes);
    if (!lacking) return true;
    std::size_t together = 0;
    for (const TextureDesc& shape : shapes)
        together += Spares::Kept(shape) ? StorageBytes(shape) : 0;
    if (together > SpareBytes) return true;
    if (!s_allowance->Idle() || Time::FrameCount() < spares.letGoAt + SettleFrames) return false;

    // Made with its mip levels undefined, as a spare always is: whatever takes it fills every level.
    s_allowance->SpendAll();
    spares.Keep(std::make_unique<Texture>(*lacking));
    return false;
}

void PacedUpload::LetSparesGo()
{
    *SparesOfRun() = {.letGoAt = Time::FrameCount()};
}

Routine PacedUpload::Claim(std::size_t bytes) const
{
    while (!_atOnce && !s_allowance->Take(bytes))
        co_await NextFrame();
}

Routine PacedUpload::Send(DecodedTexture texture, TexturePtr* into) const
{
    if (texture.levels.empty()) co_return;
    const TextureDesc& desc = texture.desc;
    std::unique_ptr<Texture> spare = SparesOfRun()->Take(desc);
    if (!spare) {
        // A driver may clear a new texture, which costs as much as filling it.
        co_await Claim(texture.levels[0].size());
        spare = std::make_unique<Texture>(desc);
    }
    const TexturePtr made = Shared(std::move(spare));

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
    const std::vector<std::size_t> pieces = mesh->UploadPieces();
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        co_await Claim(pieces[piece]);
        mesh->UploadPiece(piece);
    }
}

}  // namespace Quillmarsh::inline Engine
