/*
 * Writes report text straight to the file and mirrors table rows in the log. Begin and Append pass
 * their results to Check, so a failed write is logged and never reaches the caller.
 */
#include "Bench/Report.h"

#include "Engine/Core/Log.h"

namespace Quillmarsh::Bench {
namespace {

void Check(const Result<>& written, std::string_view writer)
{
    if (!written) Log::Error("[{}] could not write the report: {}", writer, written.Reason());
}

}  // namespace

void Report::Begin(std::string_view text) const
{
    Check(Files::WriteText(file, text), writer);
}

void Report::Append(std::string_view text) const
{
    Check(Files::AppendText(file, text), writer);
}

void Report::Row(const std::string& row) const
{
    Append(row + '\n');
    Log::Info("[{}] {}", writer, row);
}

// Goes to the log alone; the report gets no row.
void Report::Skip(std::string_view what, std::string_view reason) const
{
    Log::Warning("[{}] skipped {}: {}", writer, what, reason);
}

}  // namespace Quillmarsh::Bench
