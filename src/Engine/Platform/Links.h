#pragma once

#include "Engine/Core/Signal.h"

#include <string>

/// Addresses that the system hands to the game.
namespace Quillmarsh::inline Engine::Links {

/// The address that the game was launched with; empty when there was none.
std::string& LaunchAddress();
/// Raised on the main thread when an address arrives while the game runs.
Signal<const std::string&>& Activated();

}  // namespace Quillmarsh::inline Engine::Links
