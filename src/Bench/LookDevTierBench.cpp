/*
 * Loads sets of packaged glTF models and reports load times, the longest frame, texture memory and
 * bytes read. Run appends a heading and then measures three sets in turn. For each, MeasureSet
 * loads the models one by one into a LoadedSet, which keeps them all until its row is written.
 * Meanwhile Update raises _worstFrameMs on every frame, so a hitch during loading shows up even
 * though the routine itself is waiting.
 */
#include "Bench/LookDevTierBench.h"

#include "Bench/Samples.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Gltf/GltfImport.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/Texture.h"

#include <fmt/format.h>

#include <deque>
#include <numeric>
#include <set>

namespace Quillmarsh::Bench {
namespace {

constexpr double BytesPerMegabyte = 1 << 20;

/// What the textures of some models take on the GPU.
struct TextureTally {
    std::size_t bytes = 0;
    std::set<std::string_view> formats;

    void Add(const GltfImport& model)
    {
        for (int index = 0; index < model.TextureCount(); ++index)
            if (const TexturePtr texture = model.GetTexture(index)) Add(texture->Desc());
    }

    // Adds up every mip level. Sides halve but stop at 1: a 4x1 texture with three levels counts
    // 4x1, 2x1 and 1x1, where the bare shift would give a height of 0.
    void Add(const TextureDesc& desc)
    {
        formats.insert(Texture::FormatName(desc.format));
        for (int mip = 0; mip < desc.mipLevels; ++mip)
            bytes += Texture::ByteSize(desc.format, std::max(desc.width >> mip, 1), std::max(desc.height >> mip, 1));
    }
};

/// The models of one set, loaded one after another and held together.
struct LoadedSet {
    // A deque does not move its elements when it grows at the end, so references to models already
    // loaded stay good.
    std::deque<GltfImport> models;
    std::vector<float> loadMs;
    std::uintmax_t bytesRead = 0;

    Routine Load(Path file)
    {
        std::error_code unreadable;
        // A size that cannot be read adds nothing, and the load is tried all the same.
        if (const auto size = std::filesystem::file_size(file, unreadable); !unreadable) bytesRead += size;

        GltfImport& model = models.emplace_back();
        // The time runs until the awaited load is over, including frames that pass in between. A
        // failed load is timed and counted as an object too.
        const float start = Time::Unscaled();
        co_await model.Load(file);
        loadMs.push_back((Time::Unscaled() - start) * 1000);
        if (!model.Succeeded()) Log::Warning("[TierBench] failed to load {}", file.string());
    }

    std::string Row(std::string_view set, float worstFrameMs) const
    {
        TextureTally textures;
        for (const GltfImport& model : models)
            textures.Add(model);
        const double megabytes = static_cast<double>(textures.bytes) / BytesPerMegabyte;
        // At least 1, so that a set without models divides by one and not by zero.
        const auto loads = static_cast<double>(std::max<std::size_t>(models.size(), 1));
        // Pct with q = 1 is the longest load. Kilobytes are whole and rounded down: 2047 bytes
        // show as 1 KB.
        return fmt::format("| {} | {} | {:.1f} / {:.1f} | {:.1f} | {:.1f} | {:.2f} | {} | {} KB |", set, models.size(),
                           std::reduce(loadMs.begin(), loadMs.end()) / loads, Pct(loadMs, 1), worstFrameMs, megabytes,
                           megabytes / loads, fmt::join(textures.formats, ", "), bytesRead / 1024);
    }
};

}  // namespace

// Expects a report that has already been begun, as it only appends.
Routine LookDevTierBench::Run(Path reportFile, StatusCallback status)
{
    const Report report{reportFile, "TierBench"};
    report.Append("\n## Object asset tiers (loaded at run time by the glTF importer from the packaged data folder)\n\n"
                  "| Set | Objects | Load ms/object (mean / max) | Worst frame ms | Texture GPU MB | MB/object "
                  "| Formats | Bytes read |\n"
                  "|---|---|---|---|---|---|---|---|\n");
    co_await MeasureSet(report, status, "jpeg", objectsPerSet);
    co_await MeasureSet(report, status, "beach", objectsPerSet);
    co_await MeasureSet(report, status, "examine", 1);
}

void LookDevTierBench::Update()
{
    _worstFrameMs = std::max(_worstFrameMs, Time::UnscaledDelta() * 1000);
}

Routine LookDevTierBench::MeasureSet(Report report, StatusCallback status, std::string set, int loads)
{
    const Path folder = Folders::Packaged() / "tierbench" / set;
    if (std::error_code unreadable; !std::filesystem::is_directory(folder, unreadable))
        report.Append("| " + set + " | missing | | | | | | |\n");
    const std::vector<Path> files = Files::List(folder, ".glb");
    // Also keeps the modulo below from dividing by zero.
    if (files.empty()) co_return;

    if (status) status("tier bench: " + set);
    // Gives the new status a frame to appear before loading starts. The reset then drops the worst
    // frame left from before this set.
    co_await NextFrame();
    _worstFrameMs = 0;

    LoadedSet loaded;
    // Goes round the files as often as needed: with 3 files and 40 loads, the first is loaded 14
    // times and the others 13.
    for (int i = 0; i < loads; ++i)
        co_await loaded.Load(files[i % files.size()]);
    // The row has to be built before the models are released, since the texture tally reads them.
    report.Row(loaded.Row(set, _worstFrameMs));

    loaded.models.clear();
    co_await NextFrame();  // Releasing them is no part of the next set's time.
}

}  // namespace Quillmarsh::Bench
