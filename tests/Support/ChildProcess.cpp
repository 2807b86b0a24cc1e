/*
 * Starts a program with one socket as both its input and output, and exchanges lines with it.
 * ReadLine collects bytes in _unread until a line is complete, so what arrives beyond it waits for
 * the next call. Finish and the destructor reap the program, after which _id is 0 and nothing more
 * is sent to that process.
 */
#include "Support/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace Quillmarsh::Testing {
namespace {

// Five minutes, counted anew for each piece that arrives.
constexpr int PatienceMilliseconds = 300'000;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // A socket in place of two pipes, since writing to it after the child's end raises no signal.
    int ends[2];
    // Close-on-exec keeps both ends out of other programs started later. The copies made as
    // standard input and output do not inherit the flag and stay open in the child.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, reading would not report the end when the child exits.
    close(ends[1]);
    _socket = ends[0];
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess()
{
    // Killing comes first, since Finish waits without a limit.
    Kill();
    Finish();
    close(_socket);
}

void ChildProcess::Kill() const
{
    // An id of 0 would send the signal to the whole process group of the caller.
    if (_id > 0) kill(_id, SIGKILL);
}

void ChildProcess::WriteLine(const std::string& line)
{
    const std::string bytes = line + '\n';
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine()
{
    std::size_t end = 0;
    while ((end = _unread.find('\n')) == std::string::npos) {
        char bytes[1 << 16];
        pollfd waited{_socket, POLLIN};
        const ssize_t count = poll(&waited, 1, PatienceMilliseconds) > 0 ? read(_socket, bytes, sizeof bytes) : 0;
        // Silence, the end of output and an error all give none.
        if (count <= 0) return std::nullopt;
        _unread.append(bytes, count);
    }
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

int ChildProcess::Finish()
{
    shutdown(_socket, SHUT_WR);
    int status = 0;
    // The id is cleared along with the wait, so a second call returns -1 and Kill cannot hit a
    // process that was given the same number.
    const bool ended = _id > 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Quillmarsh::Testing
