#pragma once

#include "GameDriver.h"
#include "Support/Helpers.h"

namespace Quillmarsh::Testing {

/// The whole game on a small screen, at 09:00 of the first game day, ready to be started. A GL error, or a shader,
/// material or look that does not read, fails the test.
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
        EXPECT_EQ(log.Count("[Material] "), 0);
        EXPECT_EQ(log.Count("[Look] "), 0);
    }

    /// Starts the game, after quitting it if it runs.
    void Start()
    {
        game.Quit();
        if (const Result<> started = game.Start(); !started) throw std::runtime_error(started.Reason());
    }

    /// Presses an interface object, and waits for the screens to settle.
    void Press(std::string_view name)
    {
        if (const Result<> pressed = game.Press(name); !pressed) throw std::runtime_error(pressed.Reason());
        game.Wait(0.4);
    }

    /// Starts the game and presses "Begin".
    void StartWalk()
    {
        Start();
        Press("Begin");
        game.Wait(1.2);
    }

    LogWatch log;
    Drive::GameDriver game;
};

}  // namespace Quillmarsh::Testing
