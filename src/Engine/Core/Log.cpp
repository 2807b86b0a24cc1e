/*
 * Writes each line to standard error, then hands it to one optional watcher, under a single lock
 * that keeps both in the same order.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>

namespace Quillmarsh::inline Engine::Log {
namespace {

std::mutex s_mutex;
std::function<void(Level, std::string_view)> s_watcher;

}  // namespace

void Write(Level level, std::string_view line)
{
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string text = fmt::format("{}{}\n", prefix, line);
    const std::scoped_lock lock(s_mutex);
    std::fwrite(text.data(), 1, text.size(), stderr);
    // A watcher must not log or call `Watch`: the lock is still held here and is not recursive.
    if (s_watcher) s_watcher(level, line);
}

void Watch(std::function<void(Level, std::string_view)> watcher)
{
    const std::scoped_lock lock(s_mutex);
    s_watcher = std::move(watcher);
}

}  // namespace Quillmarsh::inline Engine::Log
