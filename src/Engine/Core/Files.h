#pragma once

#include "Engine/Core/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Quillmarsh::inline Engine {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

/// Whole files, without exceptions. Writing makes the folders on the way.
namespace Files {

bool Exists(const Path& file);
Result<std::string> ReadText(const Path& file);
Result<Bytes> ReadBytes(const Path& file);
Result<> WriteText(const Path& file, std::string_view text);
Result<> WriteBytes(const Path& file, std::span<const std::uint8_t> bytes);
Result<> AppendText(const Path& file, std::string_view text);
/// The files of a folder that end in `extension` (".glb"), in name order; none when the folder is missing.
std::vector<Path> List(const Path& folder, std::string_view extension);

}  // namespace Files
}  // namespace Quillmarsh::inline Engine
