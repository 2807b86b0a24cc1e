#pragma once

#include "GameDriver.h"
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {

/// The whole game on a small screen, at 09:00 of the first game day, ready to be started. A GL error or a shader
/// that does not compile fails the test.
class GameTest : public testing::Test {
protected:
    static constexpr double StartUtc = 1767225600.0 + 900;

    GameTest()
    {
        game.screen = {800, 370};
        game.SetClock(StartUtc);
    }

    ~GameTest() override
    {
        game.Quit();
        EXPECT_EQ(log.Count("[Render] GL error"), 0);
        EXPECT_EQ(log.Count("[Shader] "), 0);
    }

    /// Starts the game, after quitting it if it runs.
    void Start()
    {
        game.Quit();
        if (const Result<> started = game.Start(); !started) throw std::runtime_error(started.Reason());
    }

    LogWatch log;
    Drive::GameDriver game;
};

}  // namespace Quillmarsh::Testing
