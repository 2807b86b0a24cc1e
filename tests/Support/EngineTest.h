#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/Scene.h"
#include "Support/Helpers.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Testing {

/// A running engine with an empty scene, a real GL context off screen, a data folder of its own, a fixed seed, and
/// the device's clock at `StartUtc`. A GL error, or a shader, material or look that does not read, fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double StartUtc = 1767225600.0 + 900;  ///< 09:00 of the first game day, at still water.

    explicit EngineTest(Int2 screen = {320, 180});
    ~EngineTest() override;

    /// Frames of 1/60 s that draw only what the logic needs.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false when it did not within that much game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// One frame with its picture.
    void Draw();
    /// Ends the run and begins another on the same data folder.
    void Restart();

    TempFolder data;
    LogWatch log;
    std::unique_ptr<Application> app;

private:
    Int2 _screen;
};

}  // namespace Quillmarsh::Testing
