#include "Demo/Finds/FindFiles.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Gltf/Glb.h"
#include "Engine/Net/HttpDownload.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Folders.h"

namespace Quillmarsh::Demo::FindFiles {
namespace {

constexpr float TimeoutSeconds = 60;
constexpr std::string_view FindsFolder = "finds";

/// Holds a model while it arrives, next to where it belongs, so that no half of one is ever taken for the whole.
class PartFile {
public:
    explicit PartFile(const Path& final) : path(fmt::format("{}.{}.part", final.string(), Random::Identifier()))
    {
        std::error_code reportedByWriting;
        std::filesystem::create_directories(final.parent_path(), reportedByWriting);
    }

    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    ~PartFile()
    {
        std::error_code alreadyGone;
        std::filesystem::remove(path, alreadyGone);
    }

    /// What is cached stays for good, so a login page that came instead of the model must not get that far.
    Result<> MoveTo(const Path& final) const
    {
        if (Files::Exists(final)) return {};
        if (Result<> header = Glb::CheckHeader(path); !header) return header;
        std::error_code error;
        std::filesystem::rename(path, final, error);
        if (error) return Failure{error.message()};
        return {};
    }

    const Path path;
};

bool IsPlainName(std::string_view asset)
{
    using namespace std::string_view_literals;
    return !asset.empty() && asset != ".." && asset.find_first_of("/\\\0"sv) == asset.npos;
}

Routine Download(std::string url, Path path, Result<>* outcome)
{
    const PartFile part(path);
    const HttpDownload download(url, part.path, TimeoutSeconds, Glb::MaxFileSize);
    co_await Until([&] { return download.Finished(); });
    *outcome = download.Outcome() ? part.MoveTo(path) : download.Outcome();
}

/// The task shares the part file, so that it goes also when the routine is stopped while the task is writing.
Routine CopyPackaged(Path packaged, Path path, Result<>* outcome)
{
    const auto part = std::make_shared<const PartFile>(path);
    Task<Result<>> copy([packaged, part]() -> Result<> {
        const Result<Bytes> bytes = Folders::ReadPackaged(packaged);
        return bytes ? Files::WriteBytes(part->path, *bytes) : Failure{bytes.Reason()};
    });
    co_await Until([&] { return copy.Finished(); });
    const Result<> copied = copy.Take().value_or(Failure{"out of memory"});
    *outcome = copied ? part->MoveTo(path) : copied;
}

}  // namespace

Path Library()
{
    return Folders::Packaged() / FindsFolder;
}

Path Cache()
{
    return Folders::Persistent() / FindsFolder;
}

Routine Get(std::string asset, std::string tier, std::string url, Done done)
{
    if (!IsPlainName(asset)) co_return done(std::nullopt);
    const Path name = Path(tier) / (asset + ".glb");
    const bool packaged = url.empty();
    if (packaged && Folders::PackagedFilesArePlain()) co_return done(Library() / name);

    const Path path = packaged ? Cache() / "library" / Device::ApplicationVersion() / name : Cache() / name;
    if (Files::Exists(path)) co_return done(path);

    Result<> outcome;
    Routine fetch = packaged ? CopyPackaged(FindsFolder / name, path, &outcome) : Download(url, path, &outcome);
    co_await fetch;
    if (!outcome) Log::Warning("[Finds] could not download {} ({}): {}", asset, tier, outcome.Reason());
    done(outcome ? std::optional(path) : std::nullopt);
}

}  // namespace Quillmarsh::Demo::FindFiles
