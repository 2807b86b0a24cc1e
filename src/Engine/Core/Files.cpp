/*
 * Reads and writes files whole through C streams and hands each failure back as a value that names
 * the file. The public functions differ only in container and open mode, and leave the work to
 * Read and Write. List passes over errors and returns what it has found.
 */
#include "Engine/Core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace Quillmarsh::inline Engine::Files {
namespace {

// The default argument reads errno afresh at each call, so a caller that relies on it must come
// straight after the call that failed.
Failure Failed(const Path& file, std::error_code error = {errno, std::generic_category()})
{
    return {file.string() + ": " + error.message()};
}

template <class Container>
Result<Container> Read(const Path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return Failed(file, error);

    // The parentheses matter: braces would make a list of two elements. The length is fixed here,
    // so a file that shrinks before it is read fails as incomplete, and one that grows is read up
    // to the old length.
    Container content(size, 0);
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return Failed(file);
    const bool whole = size == 0 || std::fread(content.data(), 1, size, stream) == size;
    std::fclose(stream);
    // Reaching the end of a file early sets no errno, so the error is given outright.
    if (!whole) return Failed(file, std::make_error_code(std::errc::io_error));
    return content;
}

Result<> Write(const Path& file, const char* mode, const void* data, std::size_t size)
{
    std::error_code reportedByOpening;
    // This error is left unused because opening the file decides: if the folder is still missing,
    // fopen fails and reports it.
    std::filesystem::create_directories(file.parent_path(), reportedByOpening);

    std::FILE* stream = std::fopen(file.c_str(), mode);
    if (!stream) return Failed(file);
    const bool whole = size == 0 || std::fwrite(data, 1, size, stream) == size;
    // A full disk often shows only when closing writes out the buffer.
    if (std::fclose(stream) != 0 || !whole) return Failed(file);
    return {};
}

}  // namespace

bool Exists(const Path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

Result<std::string> ReadText(const Path& file)
{
    return Read<std::string>(file);
}

Result<Bytes> ReadBytes(const Path& file)
{
    return Read<Bytes>(file);
}

Result<> WriteText(const Path& file, std::string_view text)
{
    return Write(file, "wb", text.data(), text.size());
}

Result<> WriteBytes(const Path& file, std::span<const std::uint8_t> bytes)
{
    return Write(file, "wb", bytes.data(), bytes.size());
}

Result<> AppendText(const Path& file, std::string_view text)
{
    return Write(file, "ab", text.data(), text.size());
}

std::vector<Path> List(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    std::error_code error;
    // Incrementing with an error code does not throw; a failure turns the iterator into the end
    // and so stops the loop.
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (entry->path().extension() == extension && Exists(entry->path())) files.push_back(entry->path());
    std::ranges::sort(files);
    return files;
}

}  // namespace Quillmarsh::inline Engine::Files
