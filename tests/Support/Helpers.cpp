/*
 * Gathers log lines, compares vectors and finds the running program's folder, all for tests. A
 * LogWatch holds the log's callback for its lifetime, and the callback and the three queries share
 * one mutex, so a line may arrive on another thread while a test counts or drops what came before.
 */
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {

Path ProgramFolder()
{
    // The link names the running executable itself, so the working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

LogWatch::LogWatch()
{
    Log::Watch([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
    });
}

LogWatch::~LogWatch()
{
    // The callback holds `this`, so it is replaced before the members go.
    Log::Watch({});
}

int LogWatch::Count(std::string_view text) const
{
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

int LogWatch::Forget(std::string_view text)
{
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::erase_if(_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogWatch::Complaints() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> complaints;
    for (const auto& [level, line] : _lines)
        if (level != Log::Level::Info) complaints.push_back(line);
    return complaints;
}

testing::AssertionResult Near(Vec4 actual, Vec4 expected, float tolerance)
{
    // The bound itself passes, and a NaN in any component fails, since no comparison with it is
    // true.
    if (all(lessThanEqual(abs(actual - expected), Vec4(tolerance)))) return testing::AssertionSuccess();
    const auto text = [](Vec4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); };
    return testing::AssertionFailure() << text(actual) << " is not within " << tolerance << " of " << text(expected);
}

}  // namespace Quillmarsh::Testing
