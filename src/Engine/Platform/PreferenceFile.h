#pragma once

#include "Engine/Core/Files.h"

#include <map>
#include <optional>
#include <set>
#include <variant>

/// The SQLite file behind `Preferences`. It is opened for each reading and writing, so that a fault never outlasts
/// its cause.
namespace Quillmarsh::inline Engine::PreferenceFile {

using Value = std::variant<std::int64_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

struct Fault {
    std::string reason;
    bool damage = false;  ///< The file's content is at fault, so trying again is of no use.
};

/// Fills `values`, unless there is a fault. A missing file holds nothing.
std::optional<Fault> Read(const Path& file, Values& values);
/// In one transaction, gives the `changed` keys their `values`, and deletes those that have none. A new file gets
/// all of `values`.
std::optional<Fault> Write(const Path& file, const Values& values, const Keys& changed);
/// Moves the file, with its journal, to a name that is not in use, and returns that name.
Result<Path> SetAside(const Path& file);

}  // namespace Quillmarsh::inline Engine::PreferenceFile
