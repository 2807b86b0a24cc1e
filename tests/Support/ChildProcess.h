#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::Testing {

/// Another program, spoken to in lines over its standard input and output. It is killed with this object.
class ChildProcess {
public:
    /// The program, found by its path or on the search path, and then its arguments.
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// None when the program has ended, or says nothing for minutes.
    std::optional<std::string> ReadLine();
    /// Ends its input and waits for its exit status; -1 when a signal ended it.
    int Finish();
    /// With SIGKILL, from any thread.
    void Kill() const;

private:
    int _id = 0;
    int _socket = -1;
    std::string _unread;
};

}  // namespace Quillmarsh::Testing
