#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <mutex>

namespace Quillmarsh::Testing {

/// The project's root, for fixtures and outside tools.
const Path& SourceFolder();
/// Where the programs are.
Path ProgramFolder();

using Drive::TempFolder;

/// Collects what is logged while it exists. One at a time.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// How many lines hold `text`.
    int Count(std::string_view text) const;
    /// The warnings and errors.
    std::vector<std::string> Complaints() const;
    /// Drops the lines that hold `text`, which a test has caused on purpose, and tells how many there were.
    int Forget(std::string_view text);

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
};

/// For EXPECT_TRUE: whether two vectors differ by no more than `tolerance` in any component.
testing::AssertionResult Near(Vec4 actual, Vec4 expected, float tolerance = 1e-4f);

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f)
{
    return Near(Vec4(actual, 0), Vec4(expected, 0), tolerance);
}

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-4f)
{
    return Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

}  // namespace Quillmarsh::Testing
