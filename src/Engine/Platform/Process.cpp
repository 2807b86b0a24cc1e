/*
 * A child program is run to its end and its outcome becomes a Result. Run makes a pipe, Spawn ties
 * the child's standard error to it, ReadToEnd collects what arrives, and EndsWell then waits for
 * the exit status.
 */
#include "Engine/Platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Quillmarsh::inline Engine::Process {
namespace {

Failure Failed(const std::string& program, int error)
{
    return {program + ": " + std::generic_category().message(error)};
}

/// `command` begins with the program.
Result<pid_t> Spawn(std::vector<std::string> command, int errorOutput)
{
    // These pointers look into `command`, which must stay unchanged until the spawn. The list ends
    // with a null, as exec requires.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    // The error number is returned, not left in errno.
    const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return Failed(command[0], error);
    return child;
}

std::string ReadToEnd(int file)
{
    std::string text;
    char bytes[4096];
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, bytes, sizeof bytes));
        if (count <= 0) return text;
        text.append(bytes, count);
    }
}

bool EndsWell(pid_t child)
{
    int status = 0;
    // A child killed by a signal has not exited in this sense, so it counts as a failure.
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Result<> Run(const std::string& program, std::vector<std::string> arguments)
{
    int ends[2];
    // Close-on-exec keeps both ends out of the child, except for the copy made as its standard
    // error.
    if (pipe2(ends, O_CLOEXEC) != 0) return Failed(program, errno);
    const auto [reading, writing] = ends;

    arguments.insert(arguments.begin(), program);
    const Result<pid_t> child = Spawn(std::move(arguments), writing);
    // While this end is open, the read below would never see the end of the pipe.
    close(writing);
    // Reading comes before waiting, since a child that fills the pipe blocks until it is emptied.
    const std::string complaints = ReadToEnd(reading);
    close(reading);

    if (!child) return Failure{child.Reason()};
    if (!EndsWell(*child)) return Failure{complaints};
    return {};
}

}  // namespace Quillmarsh::inline Engine::Process
