/*
 * Fetches web addresses into files, with one worker thread driving all requests through a single
 * curl multi handle. The constructor of a download opens the file and sets up the request on the
 * calling thread, then shares the transfer with the worker through a locked queue. The result
 * comes back in `outcome`, published by `finished`; `abandoned` carries the opposite message.
 * Shared ownership lets a download be dropped while the worker still uses its transfer.
 */
#include "Engine/Net/HttpDownload.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/PerRun.h"

#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

namespace Quillmarsh::inline Engine {

/// A request and its open file. Once it has been handed to the thread, the main thread touches only the flags.
class HttpTransfer {
public:
    std::atomic<bool> abandoned = false;
    std::atomic<bool> finished = false;
    // Not atomic, so it may be read only after `finished` has been seen true.
    Result<> outcome;
    CURL* const request = curl_easy_init();

    HttpTransfer(Path path, std::size_t maxBytes) : _path(std::move(path)), _room(maxBytes) {}
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    ~HttpTransfer()
    {
        curl_easy_cleanup(request);
        if (_file) std::fclose(_file);
    }

    Result<> Prepare(const std::string& url, float timeoutSeconds)
    {
        constexpr long MaxRedirects = 10;
        constexpr const char* Protocols = "http,https";
        if (!request) return Failure{"out of memory"};
        // curl would stop reading at a NUL and so fetch another address than the one given, and it
        // guesses a scheme where there is none.
        if (url.find('\0') != url.npos || url.find("://") == url.npos) return Failure{"not a web address"};
        _file = std::fopen(_path.c_str(), "wb");
        if (!_file) return Failure{_path.string() + ": " + std::generic_category().message(errno)};

        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        // Rounded up because curl takes 0 as no limit: 0.0004 s is 0.4 ms and becomes 1.
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, CeilToInt<long>(timeoutSeconds * 1000));
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
        curl_easy_setopt(request, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Write);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
        return {};
    }

    // Closing flushes the last bytes, so a full disk may show only here. `_tooLarge` is tested
    // before `code`, since a refused write also reaches curl as an error, with a vaguer text.
    Result<> Close(CURLcode code)
    {
        const bool written = std::fclose(std::exchange(_file, nullptr)) == 0;
        if (_tooLarge) return Failure{"the reply is too large"};
        if (code != CURLE_OK) return Failure{_error[0] ? _error : curl_easy_strerror(code)};
        if (!written) return Failure{"the file could not be written"};
        return {};
    }

    void Finish(Result<> result)
    {
        if (!result) RemoveFile();
        outcome = std::move(result);
        // Set last: from here on the main thread may read `outcome`.
        finished = true;
    }

    // May run while the worker still writes: the name goes at once, the open file lives on until
    // it is closed.
    void RemoveFile() const
    {
        std::error_code alreadyGone;
        std::filesystem::remove(_path, alreadyGone);
    }

private:
    // Returning less than `size` makes curl end the transfer. With room for 100 bytes, pieces of
    // 60 and 40 fit, and one byte more is refused.
    static std::size_t Write(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        transfer._tooLarge = size > transfer._room;
        if (transfer._tooLarge) return 0;
        transfer._room -= size;
        return std::fwrite(data, 1, size, transfer._file);
    }

    const Path _path;
    std::FILE* _file = nullptr;
    std::size_t _room;
    bool _tooLarge = false;
    char _error[CURL_ERROR_SIZE] = "";
};

namespace {

/// Moves all transfers on. It is started by the first download of a run, and sleeps while there is none.
class HttpThread {
public:
    ~HttpThread()
    {
        // The worker must have ended before the multi handle is touched here; `curl_multi_wakeup`
        // is the one call on it that another thread may make.
        _thread.request_stop();
        curl_multi_wakeup(_multi);
        _thread.join();
        for (const auto& transfer : _running)
            curl_multi_remove_handle(_multi, transfer->request);
        curl_multi_cleanup(_multi);
    }

    void Start(std::shared_ptr<HttpTransfer> transfer)
    {
        const std::scoped_lock lock(_mutex);
        _arrivals.push_back(std::move(transfer));
        curl_multi_wakeup(_multi);
    }

private:
    void Run(const std::stop_token& stop)
    {
        // Nothing wakes the thread for an abandoned transfer, so this also bounds how long one
        // goes unnoticed.
        constexpr int LongestSleepMs = 1000;
        while (!stop.stop_requested()) {
            TakeArrivals();
            int count = 0;
            curl_multi_perform(_multi, &count);
            // The message dies when its handle is removed, so removal is left to `DropEnded`.
            while (const CURLMsg* done = curl_multi_info_read(_multi, &count))
                for (const auto& transfer : _running)
                    if (transfer->request == done->easy_handle) transfer->Finish(transfer->Close(done->data.result));
            DropEnded();
            curl_multi_poll(_multi, nullptr, 0, LongestSleepMs, nullptr);
        }
    }

    void TakeArrivals()
    {
        const std::scoped_lock lock(_mutex);
        for (auto& transfer : std::exchange(_arrivals, {})) {
            curl_multi_add_handle(_multi, transfer->request);
            _running.push_back(std::move(transfer));
        }
    }

    void DropEnded()
    {
        std::erase_if(_running, [&](const auto& transfer) {
            const bool ended = transfer->finished || transfer->abandoned;
            // Must come before the last reference goes, as that cleans up the request.
            if (ended) curl_multi_remove_handle(_multi, transfer->request);
            return ended;
        });
    }

    CURLM* const _multi = curl_multi_init();
    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransfer>> _arrivals;
    std::vector<std::shared_ptr<HttpTransfer>> _running;
    // Declared last, so that it starts when all it uses has been built.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

PerRun<HttpThread> s_thread;

}  // namespace

HttpDownload::HttpDownload(const std::string& url, const Path& file, float timeoutSeconds, std::size_t maxBytes)
    : _transfer(std::make_shared<HttpTransfer>(file, maxBytes))
{
    // A request that cannot be prepared never reaches the thread: it is finished, with its
    // failure, when the constructor returns.
    if (Result<> prepared = _transfer->Prepare(url, timeoutSeconds))
        s_thread->Start(_transfer);
    else
        _transfer->Finish(std::move(prepared));
}

HttpDownload::~HttpDownload()
{
    if (Finished()) return;
    _transfer->abandoned = true;
    _transfer->RemoveFile();
}

bool HttpDownload::Finished() const
{
    return _transfer->finished;
}

Result<> HttpDownload::Outcome() const
{
    return _transfer->outcome;
}

}  // namespace Quillmarsh::inline Engine
