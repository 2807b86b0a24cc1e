#pragma once

#include "Engine/Core/Files.h"

#include <functional>

namespace Quillmarsh::Bench {

/// Tells the tester what is being measured. It may be empty.
using StatusCallback = std::function<void(std::string)>;

/// One bench's pen for the Markdown report. Every piece goes to the file at once, so a run that is cut off leaves
/// what it had measured. What cannot be written is an error in the log, and the run goes on.
struct Report {
    Path file;
    std::string_view writer;  ///< Begins its lines in the log.

    /// Replaces any earlier report.
    void Begin(std::string_view text) const;
    void Append(std::string_view text) const;
    /// Appends one line of a table, and logs it.
    void Row(const std::string& row) const;
    void Skip(std::string_view what, std::string_view reason) const;
};

}  // namespace Quillmarsh::Bench
