#pragma once

#include "Engine/Core/Files.h"

/// The application's three folders. The two that it writes to may not exist yet.
namespace Quillmarsh::inline Engine::Folders {

/// The read-only data that comes with the program.
const Path& Packaged();
/// What must last: the preferences and downloaded models.
const Path& Persistent();
/// What the system may clear at any time.
const Path& Cache();

/// False on a phone, where packaged files lie inside the application's archive and can only be read whole, with
/// `ReadPackaged`.
bool PackagedFilesArePlain();
Result<Bytes> ReadPackaged(const Path& relative);
Result<std::string> ReadPackagedText(const Path& relative);

/// For scripts and tests: keeps the persistent data in `folder`, and the cache in "cache" below it.
void KeepDataIn(const Path& folder);
/// For tests: takes the packaged data from elsewhere, and answers as a platform with or without plain files.
void PretendPackaged(const Path& folder, bool plainFiles);

}  // namespace Quillmarsh::inline Engine::Folders
