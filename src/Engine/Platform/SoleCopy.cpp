// The claim is a lock on the folder itself, which the system lifts however the process ends. Addresses travel
// through a named pipe in that folder, each ended by a zero byte.
#include "Engine/Platform/SoleCopy.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Links.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <thread>

namespace Quillmarsh::inline Engine::SoleCopy {
namespace {

using namespace std::chrono_literals;

/// A copy that has only just made its claim is given this long to open its pipe.
constexpr auto Patience = 2s;
constexpr auto RetryEvery = 20ms;

Path PipePath()
{
    return Folders::Persistent() / "links.pipe";
}

/// An open file, unless it tests false.
class Descriptor {
public:
    Descriptor(const Path& file, int flags) : _number(open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (*this) close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

struct Holding {
    std::optional<Descriptor> folder;
    std::optional<Descriptor> pipe;
    Path pipePath;
    std::string unread;

    ~Holding()
    {
        if (pipe) unlink(pipePath.c_str());
    }

    void OpenPipe()
    {
        pipePath = PipePath();
        unlink(pipePath.c_str());  // Left by a copy that was killed.
        // Opened for writing as well, so that it stays open between one sender and the next.
        if (mkfifo(pipePath.c_str(), S_IRUSR | S_IWUSR) != 0 || !pipe.emplace(pipePath, O_RDWR))
            Log::Warning("[Links] later launches cannot hand over their links: {}", std::strerror(errno));
    }
};

PerRun<Holding> s_holding;

}  // namespace

bool Claim()
{
    if (s_holding->folder) return true;
    std::error_code reportedWhenSaving;
    std::filesystem::create_directories(Folders::Persistent(), reportedWhenSaving);

    // A folder that cannot be opened or locked at all is no reason not to play.
    const Descriptor& folder = s_holding->folder.emplace(Folders::Persistent(), O_RDONLY | O_DIRECTORY);
    if (folder && flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        s_holding->folder.reset();
        return false;
    }
    s_holding->OpenPipe();
    return true;
}

Result<> HandOver(std::string_view address)
{
    // Only a write of up to PIPE_BUF bytes is sure to arrive in one piece.
    const std::string message = std::string(address) + '\0';
    if (message.size() > PIPE_BUF) return Failure{"the address is too long"};

    for (auto waited = 0ms; waited < Patience; waited += RetryEvery) {
        const Descriptor pipe(PipePath(), O_WRONLY);
        if (pipe && write(pipe.Number(), message.data(), message.size()) == std::ssize(message)) return {};
        std::this_thread::sleep_for(RetryEvery);
    }
    return Failure{"the running copy does not answer"};
}

void DeliverLinks()
{
    if (!s_holding->pipe) return;
    std::string& unread = s_holding->unread;
    char bytes[PIPE_BUF];
    if (const ssize_t count = read(s_holding->pipe->Number(), bytes, sizeof bytes); count > 0)
        unread.append(bytes, count);

    for (std::size_t end; (end = unread.find('\0')) != std::string::npos;) {
        const std::string address = unread.substr(0, end);
        unread.erase(0, end + 1);
        Links::Activated()(address);
    }
}

}  // namespace Quillmarsh::inline Engine::SoleCopy
