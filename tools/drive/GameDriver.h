#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Platform/Input.h"
#include "LookDev/Look/Weather.h"
#include "TempFolder.h"

#include <functional>

namespace Quillmarsh::Drive {

/// The whole game without a window, stepped by hand: the same scenes, loop, input path, renderer and mixer as a
/// player's. Scripts, flow tests and benchmarks all play through it. Screen points are pixels from the bottom left.
class GameDriver {
public:
    static constexpr double StepSeconds = 1.0 / 60;

    // Read by `Start`.
    std::string scene = "Beach";
    Int2 screen{1600, 740};
    float dpi = 160;
    Path data;  ///< Empty takes a temporary folder, which lasts as long as the driver.
    std::string server;
    std::uint64_t seed = 1;

    /// Loads the scene and runs its first frame.
    Result<> Start();
    /// Ends the run as closing the window does. `Start` then begins another on the same data.
    void Quit();
    bool Running() const { return _application != nullptr; }
    Application& App() { return *_application; }

    /// Sets the device's clock, which then runs with game time.
    void SetClock(double unixSeconds);
    /// Holds the weather to one kind; none gives each day its own.
    void SetWeather(std::optional<LookDev::WeatherKind> kind);
    /// The launch address before `Start`, a deep link after it.
    void Link(const std::string& address);

    void Step(int frames = 1);
    /// Game time, as fast as it goes.
    void Wait(double seconds);
    /// Steps until the condition holds; false when it did not within that much game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The same two in real time, for a server to answer.
    void Live(double seconds);
    [[nodiscard]] bool LiveUntil(const std::function<bool()>& condition, double seconds = 60);

    // Real input events, with the frames that they take.
    void Tap(Vec2 point);
    void Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Wheel(float notches);
    /// Spreads two fingers about the middle of the screen to `factor` times their distance.
    void Pinch(float factor);
    void Type(const std::string& text);
    /// One of the keys that edit a line of text, as the keyboard sends it.
    void Key(InputEvents::Key key);
    /// Taps the interface object of that name (see `PointOfTarget`); fails when none takes input.
    Result<> Press(std::string_view name);

    /// Puts the walker `s` metres along the shore and `up` metres inland of the present water line.
    Result<> Stand(float s, float up, float yaw, float pitch);
    /// Finishes the scenery in view, then saves a frame.
    Result<> Shot(const Path& file);
    /// Waits, and gives the mixer's output meanwhile, left and right in turn.
    std::vector<float> Listen(double seconds);

private:
    void HoldWeather() const;

    std::optional<LookDev::WeatherKind> _weather;
    std::optional<double> _clock;  ///< What the next run's clock is set to.
    std::string _launchAddress;
    TempFolder _ownData;
    std::unique_ptr<Application> _application;  ///< Last, so that the run ends before its folder goes.
};

}  // namespace Quillmarsh::Drive
