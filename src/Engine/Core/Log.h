#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log, on standard error. Lines begin with their writer in brackets: "[Shore] connection lost".
/// Formats are checked at compile time, so outside text can only ever be an argument. Safe on any thread but the
/// audio callback's.
namespace Quillmarsh::inline Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Shows every line to `watcher` as well, until another (or none) takes its place.
void Watch(std::function<void(Level, std::string_view)> watcher);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Quillmarsh::inline Engine::Log
