#pragma once

#include "Engine/Core/Image.h"

namespace Quillmarsh::inline Engine {

/// Safe for files from anywhere: refuses pictures that are damaged, cut off, or have a side above `maxSide`.
Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, int maxSide = 8192);

}  // namespace Quillmarsh::inline Engine
