#pragma once

#include "Engine/Core/Files.h"

#include <memory>

namespace Quillmarsh::inline Engine {

/// One HTTP GET, streamed into a file by a thread that all downloads share.
///
///     HttpDownload download(url, file, 60, maxBytes);
///     while (!download.Finished()) co_await NextFrame();
///     if (!download.Outcome()) ...
///
/// The address may come from anywhere: only http and https are fetched, also after a redirect, and certificates
/// are verified. The file stays only if the whole body has arrived; dropping a download before then ends it and
/// removes the file at once, without blocking. Made and dropped on the main thread.
class HttpDownload {
public:
    /// The file's folder must exist. The time-out counts real seconds for the whole request.
    HttpDownload(const std::string& url, const Path& file, float timeoutSeconds, std::size_t maxBytes);
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;
    ~HttpDownload();

    bool Finished() const;
    /// Of a finished download. An error status is a failure too.
    Result<> Outcome() const;

private:
    std::shared_ptr<class HttpTransfer> _transfer;
};

}  // namespace Quillmarsh::inline Engine
