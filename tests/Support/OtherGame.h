#pragma once

#include "Engine/Core/Json.h"
#include "Support/ChildProcess.h"
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {

/// A second game, in a `quillmarsh-drive` of its own, since a process holds only one.
class OtherGame {
public:
    /// Runs one line of script, and returns the answer; none when the game has ended.
    std::optional<Json> TryWhileAlive(const std::string& command)
    {
        _process.WriteLine(command);
        const std::optional<std::string> answer = _process.ReadLine();
        return answer ? std::optional(Json::parse(*answer)) : std::nullopt;
    }

    /// The same for a game that must be running.
    Json Try(const std::string& command)
    {
        const std::optional<Json> answer = TryWhileAlive(command);
        if (!answer) throw std::runtime_error("the other game has ended at: " + command);
        return *answer;
    }

    /// The same for a command that must succeed.
    template <class... Args>
    Json Run(fmt::format_string<Args...> command, Args&&... args)
    {
        const Json answer = Try(fmt::format(command, std::forward<Args>(args)...));
        EXPECT_EQ(answer["ok"], true) << answer;
        return answer;
    }

    void Kill() const { _process.Kill(); }

private:
    ChildProcess _process{{ProgramFolder() / "quillmarsh-drive"}};
};

}  // namespace Quillmarsh::Testing
