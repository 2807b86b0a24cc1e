#pragma once

#include "Engine/Core/Files.h"

/// The container of a glTF binary file: a header, a chunk of JSON and a chunk of data.
namespace Quillmarsh::inline Engine::Glb {

inline constexpr std::size_t MaxFileSize = 64 << 20;

struct Chunks {
    std::string_view json;
    std::span<const std::uint8_t> data;  ///< Empty when the file has none.
};

/// Views into `file`.
Result<Chunks> Split(std::span<const std::uint8_t> file);
/// Whether the file begins as a model does and is as long as it says. Reads only its first bytes.
Result<> CheckHeader(const Path& file);

}  // namespace Quillmarsh::inline Engine::Glb
