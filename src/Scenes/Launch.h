#pragma once

#include <string_view>

namespace Quillmarsh::Scenes {

/// Plays a scene in a window until it is closed, and returns the process's exit status.
int Launch(std::string_view scene, std::string_view launchAddress);

}  // namespace Quillmarsh::Scenes
