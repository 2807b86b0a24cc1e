#pragma once

#include <string>
#include <string_view>

/// What the game runs on.
namespace Quillmarsh::inline Engine::Device {

std::string Model();
std::string OperatingSystem();
std::string_view ApplicationVersion();

/// Hands memory that has been freed back to the system. Takes some milliseconds, on any thread.
void ReturnFreeMemory();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Quillmarsh::inline Engine::Device
