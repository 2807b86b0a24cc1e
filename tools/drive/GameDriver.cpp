/*
 * Runs the game offscreen, and plays it by feeding input and stepping frames. The clock, the
 * weather and the launch address may be set before Start, which applies them, or while the game
 * runs, when they act at once. Gestures and waits come down to Step, whose frames have a fixed
 * length, so game time does not depend on the speed of the machine. Only Live and LiveUntil hold
 * the frames back to real time. Whatever steps or captures needs a started game.
 */
#include "GameDriver.h"

#include "Beach/Ground/GroundTiles.h"
#include "Beach/Model/BeachFunction.h"
#include "Demo/Day/DemoWeather.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/SoleCopy.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/SoundOutput.h"
#include "Scenes/Scenes.h"
#include "Screens.h"

#include <thread>

namespace Quillmarsh::Drive {
namespace {

using InputEvents::Phase;

int Frames(double seconds)
{
    // A time much shorter than a step comes to no frames at all, which is why Drag asks for at
    // least one.
    return RoundToEven(seconds / GameDriver::StepSeconds);
}

}  // namespace

Result<> GameDriver::Start()
{
    if (Running()) return Failure{"the game has started already"};
    auto application = Application::Open({.size = screen, .offscreen = true, .offscreenDpi = dpi});
    if (!application) return Failure{application.Reason()};

    // The folder is chosen before the claim and the scene, so that both work with this game's
    // data.
    Folders::KeepDataIn(data.empty() ? _ownData.Root() : data);
    if (!SoleCopy::Claim()) return Failure{"another copy of the game is using " + Folders::Persistent().string()};
    Random::Seed(seed);
    if (_clock) Time::SetUtc(*_clock);
    // Taken out as it is used, so a second Start does not open the same link again.
    Links::LaunchAddress() = std::exchange(_launchAddress, {});
    Graphics::CountIndirectTriangles(true);
    Scenes::ServerUrl() = server;
    Scenes::DefineAll();
    if (!Scene::Load(scene)) return Failure{"there is no scene named " + scene};

    // Until here the application is a local, so a failure above closes it and the driver keeps
    // nothing half started.
    _application = std::move(*application);
    // The weather is held before any component starts, since the first finds are dealt by it.
    Scene::Assemble([this] {
        Scene::BeginFrame();
        HoldWeather();
    });
    Step();
    return {};
}

void GameDriver::Quit()
{
    // A clock that was set runs on into the next Start, from the time at which this game stopped.
    // It must be read while the game still runs. If none was set, none is stored.
    if (_clock && Running()) _clock = Time::Utc();
    _application.reset();
}

void GameDriver::SetClock(double unixSeconds)
{
    _clock = unixSeconds;
    if (!Running()) return;
    Time::SetUtc(unixSeconds);
    _application->Step(0);  // so that the hour and the tide follow at once
}

void GameDriver::SetWeather(std::optional<LookDev::WeatherKind> kind)
{
    _weather = kind;
    if (Running()) HoldWeather();
}

void GameDriver::HoldWeather() const
{
    for (Demo::DemoWeather& weather : Scene::All<Demo::DemoWeather>()) {
        weather.force = _weather.has_value();
        // With no weather held, `force` is off and `forced` keeps the value it had.
        weather.forced = _weather.value_or(weather.forced);
        weather.ChooseWeather();
    }
}

void GameDriver::Link(const std::string& address)
{
    if (Running())
        Links::Activated()(address);
    else
        _launchAddress = address;
}

void GameDriver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        _application->Step(StepSeconds);
}

void GameDriver::Wait(double seconds)
{
    Step(Frames(seconds));
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is asked before each frame and once after the last: two frames mean up to
    // three questions, and zero seconds means one question and no frame.
    for (int left = Frames(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void GameDriver::Live(double seconds)
{
    std::ignore = LiveUntil([] { return false; }, seconds);
}

bool GameDriver::LiveUntil(const std::function<bool()>& condition, double seconds)
{
    // WaitUntil asks once for each frame, so the sleep sits in the condition. `due` moves on from
    // the planned time and not from now, so after a slow frame the next sleeps are shorter and the
    // delay is caught up. The first question does not wait.
    return WaitUntil(
        [&, due = std::chrono::steady_clock::now() + std::chrono::duration<double>(0)]() mutable {
            std::this_thread::sleep_until(due);
            due += std::chrono::duration<double>(StepSeconds);
            return condition();
        },
        seconds);
}

void GameDriver::Tap(Vec2 point)
{
    // Down and up must fall in different frames, so the press lasts a few.
    Hold(point, 3 * StepSeconds);
}

void GameDriver::Hold(Vec2 point, double seconds)
{
    Drag(point, point, seconds);
}

void GameDriver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Input::Feed(InputEvents::Mouse{Phase::Down, from});
    // The press has a frame of its own, so the game sees it at `from` before anything moves.
    Step();
    const int frames = std::max(Frames(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last fraction is 1, so the pointer ends on `to` exactly: four frames go to 0.25,
        // 0.5, 0.75 and 1 of the way. For Hold both ends are the same, and the pointer stays put.
        Input::Feed(InputEvents::Mouse{Phase::Move, Lerp(from, to, static_cast<float>(frame) / frames)});
        Step();
    }
    Input::Feed(InputEvents::Mouse{Phase::Up, to});
    Step(2);
}

void GameDriver::Wheel(float notches)
{
    Input::Feed(InputEvents::Wheel{notches});
    Step();
}

void GameDriver::Pinch(float factor)
{
    constexpr int MoveFrames = 12;
    const auto fingers = [&](Phase phase, float spread) {
        // Each finger is 12% of the screen's height from the centre, times the spread. At a height
        // of 1000 and a factor of 2 it moves from 120 to 240, so the gap between the two doubles
        // as well.
        const Vec2 half(0.12f * Screen::Size().y * spread, 0);
        Input::Feed(InputEvents::Finger{phase, Screen::Size() * 0.5f - half, 1});
        Input::Feed(InputEvents::Finger{phase, Screen::Size() * 0.5f + half, 2});
        Step(phase == Phase::Move ? 1 : 2);
    };
    // The fingers land at a spread of 1, which makes the final spread equal to the factor.
    fingers(Phase::Down, 1);
    for (int frame = 1; frame <= MoveFrames; ++frame)
        fingers(Phase::Move, Lerp(1, factor, static_cast<float>(frame) / MoveFrames));
    fingers(Phase::Up, factor);
}

void GameDriver::Type(const std::string& text)
{
    Input::Feed(InputEvents::Text{text});
    Step();
}

void GameDriver::Key(InputEvents::Key key)
{
    Input::Feed(key);
    Step();
}

Result<> GameDriver::Press(std::string_view name)
{
    // The target is looked up on the screen as it is now, so one that has yet to appear is a
    // failure and is not waited for.
    const std::optional<Vec2> point = PointOfTarget(name);
    if (!point) return Failure{"nothing named '" + std::string(name) + "' takes input"};
    Tap(*point);
    return {};
}

Result<> GameDriver::Stand(float s, float up, float yaw, float pitch)
{
    using namespace Beach;
    auto* walker = Scene::First<Demo::WalkerBody>();
    if (!walker) return Failure{"the scene has no walker"};

    const auto* tiles = Scene::First<GroundTiles>();
    const BeachParams beach = tiles ? tiles->beach : BeachParams::Default();
    // Against `Sea` is landward, so `up` counts metres from the present water line, and the height
    // is then read at that spot.
    const Vec2 feet = BeachFunction::WaterlinePoint(beach, s, true) - BeachFunction::Sea * up;
    walker->Place(AtHeight(feet, BeachFunction::Height(beach, feet)), yaw, pitch);
    Step();
    return {};
}

std::vector<float> GameDriver::Listen(double seconds)
{
    SoundOutput::Current().BeginRecording();
    Wait(seconds);
    return SoundOutput::Current().EndRecording();
}

Result<> GameDriver::Shot(const Path& file)
{
    // A failure to save is passed on to the caller.
    return SavePng(file, _application->Capture());
}

}  // namespace Quillmarsh::Drive
