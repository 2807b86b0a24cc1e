/*
 * Runs the game from opening its window to clearing its scene. `Run` measures real time and `Step`
 * is given its time, and both pass it to `Frame`, which updates the scene, draws and tidies up.
 * `Capture` settles the render hooks and then takes a step of no time, so the picture shows the
 * scene as it stands.
 */
#include "Engine/Host/Application.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Core/Time.h"
#include "Engine/Gltf/PacedUpload.h"
#include "Engine/Platform/Culture.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/SoleCopy.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/AudioSource.h"
#include "Engine/Sound/SoundOutput.h"

#include <random>

namespace Quillmarsh::inline Engine {

Result<std::unique_ptr<Application>> Application::Open(const WindowOptions& options)
{
    Result<std::unique_ptr<Window>> window = Window::Open(options);
    if (!window) return Failure{window.Reason()};
    // The application exists before the pipeline is prepared, so a failure there still goes
    // through the destructor.
    std::unique_ptr<Application> application(new Application(std::move(*window)));
    if (const Result<> prepared = RenderPipeline::Prepare(); !prepared) return Failure{prepared.Reason()};
    return application;
}

Application::Application(std::unique_ptr<Window> window) : _window(std::move(window))
{
    std::random_device system;
    // Two 32-bit draws fill the upper and lower halves of the seed.
    Random::Seed(std::uint64_t{system()} << 32 | system());
    Culture::Current();  // the culture of the launch, not of whenever a screen first asks
}

Application::~Application()
{
    // The order matters: the pool is emptied after the scene is gone and before the run's state is
    // forgotten, so no task outlives what it may use. `_window` goes last, after this body.
    Pause();
    Scene::Clear();
    TaskPool::WaitUntilIdle();
    ForgetRunState();
}

void Application::Run()
{
    using Clock = std::chrono::steady_clock;
    SoundOutput::Current().Connect();
    for (Clock::time_point last = Clock::now();;) {
        const Window::News news = _window->Poll();
        if (news.closed) return;
        if (news.paused) Pause();

        const Clock::time_point now = Clock::now();
        double passed = std::chrono::duration<double>(now - std::exchange(last, now)).count();
        // A tap that began and ended during one slow picture must not last another, or it would be a long press.
        constexpr double AnInstant = 0.001;
        // Only the first frame gets the time that really passed. With 0.3 s gone and two
        // backlogged rounds, the frames last 0.3, 0.001 and 0.001 s, the last being the one that
        // may draw a picture.
        while (Input::Backlogged())
            Frame(std::exchange(passed, AnInstant), Drawing::OnlyIfNeeded);
        Frame(passed, _window->Minimized() ? Drawing::OnlyIfNeeded : Drawing::Picture);
        _window->Present();
    }
}

void Application::Frame(double seconds, Drawing drawing)
{
    FrameTimer& timer = RenderPipeline::Current().timer;
    timer.Begin();
    Time::Advance(seconds);
    SoundOutput::Current().Advance(seconds);
    Input::BeginFrame();
    GpuBuffer::CompleteReadBacks(_window->Offscreen());

    // Animation comes between the two updates, so `LateUpdate` sees its poses. What is doomed is
    // destroyed before drawing and does not appear in this frame's picture.
    Scene::BeginFrame();
    SoleCopy::DeliverLinks();
    Scene::Update();
    Animator::AdvanceAll(Time::Delta());
    Scene::LateUpdate();
    Scene::DestroyDoomed();
    AudioSource::AdjustAll();

    Draw(drawing);
    TidyUp();
    timer.End();
}

void Application::Step(double seconds, Drawing drawing)
{
    TaskPool::WaitUntilIdle();
    Frame(seconds, drawing);
}

Image Application::Capture()
{
    constexpr int MostRounds = 100;
    RenderPipeline& pipeline = RenderPipeline::Current();
    Graphics::RequestHooks();
    // Each round lets the pool finish before the hooks are looked at again. The limit keeps hooks
    // that go on asking from holding the capture for ever.
    for (int round = 0; round < MostRounds && pipeline.hooksRequested; ++round) {
        pipeline.RunHooks();
        TaskPool::WaitUntilIdle();
    }
    Step(0, Drawing::Picture);
    return RenderPipeline::ReadScreen();
}

void Application::Pause()
{
    Scene::Pause();
}

/// When many models have gone at once, the heap would keep their room for good.
void Application::TidyUp()
{
    constexpr int Many = 24;
    // The mark rises to the most textures alive at once. From a mark of 60, 37 left is a drop of
    // 23 and does nothing, while 36 makes 24 and frees memory. Setting it to 0 lets the next frame
    // start from the count at that time, so one drop is not acted on twice.
    _mostTextures = std::max(_mostTextures, LiveResources.textures);
    if (_mostTextures - LiveResources.textures < Many) return;
    _mostTextures = 0;
    PacedUpload::LetSparesGo();
    TaskPool::Post(Device::ReturnFreeMemory);
}

void Application::Draw(Drawing drawing)
{
    RenderPipeline& pipeline = RenderPipeline::Current();
    if (drawing == Drawing::Picture)
        pipeline.DrawFrame();
    else if (pipeline.hooksRequested)
        pipeline.RunHooks();
    // The frame is ended even when nothing was drawn.
    pipeline.EndFrame();
}

}  // namespace Quillmarsh::inline Engine
