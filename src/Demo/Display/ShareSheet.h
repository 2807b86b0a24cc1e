#pragma once

#include "Engine/Core/Files.h"

/// The one door through which the game hands something to the device's sharing. It logs what it is given.
namespace Quillmarsh::Demo::ShareSheet {

void ShareText(std::string_view text);
void ShareImage(const Path& path, std::string_view text);

}  // namespace Quillmarsh::Demo::ShareSheet
