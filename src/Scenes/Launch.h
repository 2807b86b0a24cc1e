#pragma once

#include <string_view>

namespace Quillmarsh::Scenes {

/// Plays a scene in a window until it is closed, and returns the process's exit status. When a copy of the game is
/// running on the player's data already, that one gets the address instead.
int Launch(std::string_view scene, std::string_view launchAddress);

/// The same for a scene that leaves the player's collection alone, and so may run while the game does.
int LaunchBesideTheGame(std::string_view scene);

}  // namespace Quillmarsh::Scenes
