#pragma once

#include "Support/ChildProcess.h"
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {

/// A real web server on loopback with one file. How it answers depends on the path that is asked for:
///
///     /file     the file                   /login    200, with a web page
///     /pair     once two have asked        /cut      half of it, then hangs up
///     /moved    a redirect to /file        /stall    half of it, then nothing for ever
///     /to-disk  a redirect to file://      /unsized  half of it, with no length said, then hangs up
///     any else  404
class FileServer {
public:
    explicit FileServer(const Path& file)
        : _process({"/usr/bin/python3", SourceFolder() / "tests/Support/file_server.py", file}),
          _port(_process.ReadLine().value())
    {}

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + _port + path; }

private:
    ChildProcess _process;
    std::string _port;
};

}  // namespace Quillmarsh::Testing
