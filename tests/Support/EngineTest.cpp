/*
 * Runs the engine off screen for a test and moves its time by hand. The constructor goes through
 * Restart, so a first run and a later one begin with the same seed and clock.
 */
#include "Support/EngineTest.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Folders.h"

namespace Quillmarsh::Testing {

EngineTest::EngineTest(Int2 screen) : _screen(screen)
{
    Restart();
}

EngineTest::~EngineTest()
{
    // Closed before counting, so that errors logged while shutting down count too.
    app.reset();
    EXPECT_EQ(log.Count("[Render] GL error"), 0);
    EXPECT_EQ(log.Count("[Shader] "), 0);
    EXPECT_EQ(log.Count("[Material] "), 0);
    EXPECT_EQ(log.Count("[Look] "), 0);
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        app->Step();
}

void EngineTest::Wait(float seconds)
{
    // Half a second is 30 frames.
    Step(RoundToEven(seconds * 60));
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tried before the clock, so one that already holds costs no frame.
    for (const float end = Time::Now() + seconds; !condition(); Step())
        if (Time::Now() >= end) return false;
    return true;
}

void EngineTest::Draw()
{
    app->Step(1.0 / 60, Application::Drawing::Picture);
}

void EngineTest::Restart()
{
    // The old run ends before the new one opens; the two never exist side by side.
    app.reset();
    auto opened = Application::Open({.size = _screen, .offscreen = true});
    if (!opened) throw std::runtime_error(opened.Reason());
    app = std::move(*opened);
    Folders::KeepDataIn(data.Root());
    Random::Seed(1);
    Time::SetUtc(StartUtc);
}

}  // namespace Quillmarsh::Testing
