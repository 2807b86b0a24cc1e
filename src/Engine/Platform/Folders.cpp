/*
 * Works out once per run where packaged files, lasting data and the cache live, and lets a caller
 * redirect them.
 */
#include "Engine/Platform/Folders.h"

#include "Engine/Core/PerRun.h"

#include <cstdlib>

namespace Quillmarsh::inline Engine::Folders {
namespace {

constexpr std::string_view OwnName = "quillmarsh";

/// By the XDG base directory rules, under which a relative path counts as none.
Path UserFolder(const char* variable, const Path& belowHome)
{
    // With the variable unset and HOME at "/home/player", ".cache" gives
    // "/home/player/.cache/quillmarsh".
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && Path(chosen).is_absolute() ? Path(chosen) : Path(home ? home : ".") / belowHome) / OwnName;
}

Path BesideTheProgram()
{
    std::error_code unknown;
    // "/opt/game/bin/game" gives "/opt/game/share/quillmarsh". If the link cannot be read, the
    // path is relative: "share/quillmarsh".
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "share" / OwnName;
}

struct Places {
    Path packaged = BesideTheProgram();
    Path persistent = UserFolder("XDG_DATA_HOME", ".local/share");
    Path cache = UserFolder("XDG_CACHE_HOME", ".cache");
    bool plainFiles = true;
};

PerRun<Places> s_places;

}  // namespace

const Path& Packaged()
{
    return s_places->packaged;
}

const Path& Persistent()
{
    return s_places->persistent;
}

const Path& Cache()
{
    return s_places->cache;
}

bool PackagedFilesArePlain()
{
    return s_places->plainFiles;
}

Result<Bytes> ReadPackaged(const Path& relative)
{
    return Files::ReadBytes(Packaged() / relative);
}

Result<std::string> ReadPackagedText(const Path& relative)
{
    return Files::ReadText(Packaged() / relative);
}

void KeepDataIn(const Path& folder)
{
    // References that `Persistent` and `Cache` returned earlier show the new folders too; files
    // already written stay where they are.
    s_places->persistent = folder;
    s_places->cache = folder / "cache";
}

void PretendPackaged(const Path& folder, bool plainFiles)
{
    s_places->packaged = folder;
    s_places->plainFiles = plainFiles;
}

}  // namespace Quillmarsh::inline Engine::Folders
