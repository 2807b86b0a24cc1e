#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Routine.h"

/// Where a find's model is: packaged with the game, or fetched from the shared beach and then kept for good.
/// A tier is "beach", the light model that lies on the sand, or "examine", the detailed one.
namespace Quillmarsh::Demo::FindFiles {

using Done = std::function<void(std::optional<Path>)>;

/// The packaged models: a folder for each tier, a file for each asset.
Path Library();
/// The fetched models.
Path Cache();

/// Calls `done` once, perhaps without waiting, with a file for the importer or with none. An empty `url` means a
/// packaged model, whose path is given without looking whether it is there. Stopping the routine ends its download
/// and leaves nothing behind.
///
///     std::optional<Path> path;
///     co_await FindFiles::Get(asset, "beach", url, [&](std::optional<Path> got) { path = got; });
Routine Get(std::string asset, std::string tier, std::string url, Done done);

}  // namespace Quillmarsh::Demo::FindFiles
