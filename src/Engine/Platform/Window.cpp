/*
 * Opens the system's window with an OpenGL ES 3.1 context, reports its size and density to
 * `Screen`, and paces frames. `Open` makes the object and then runs `Create`, where the hints come
 * before the video driver starts and the context attributes before the window exists, since SDL
 * reads them at those moments. After that the host alternates `Poll`, which drains the events, and
 * `Present`, which shows the frame and sleeps off what is left of its time. `_sizeInPoints`, set
 * by `Measure`, is what the conversions between window points and screen pixels rest on.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"

#include <SDL.h>
#include <fmt/core.h>

#include <thread>

namespace Quillmarsh::inline Engine {
namespace {

// Stands in where the display does not tell its density, for a window with one pixel to the point.
constexpr float DesktopDpi = 96;

double Seconds()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

Result<> StartVideo(bool offscreen)
{
    // With SDL's handlers in place, SIGINT and SIGTERM arrive as `SDL_QUIT`; offscreen they are
    // left alone. The override priority beats an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Neither kind of event is made up from the other, or one tap would reach `Input` both as a
    // finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Else a composition longer than 32 bytes arrives cut short.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The driver is chosen during initialisation, so this has to precede it.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{fmt::format("there is no display ({})", SDL_GetError())};

    // Finding no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) return Failure{"there is no display"};
    return {};
}

/// The wanted size, made smaller in proportion where the desktop has no room for it.
Int2 FitToDesktop(Int2 wanted)
{
    constexpr float Share = 0.92f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    // The tighter side decides and 1 is the ceiling, so nothing is enlarged: 1600 by 740 on a
    // usable 1366 by 728 gives shares of 0.785 and 0.905, and a window of about 1256 by 581.
    const Vec2 room = Share * Vec2(desktop.w, desktop.h) / Vec2(wanted);
    return Vec2(wanted) * std::min({room.x, room.y, 1.0f});
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options)
{
    std::unique_ptr<Window> window(new Window(options));
    // On failure the half-made window is destroyed on return, which is why the destructor checks
    // each handle.
    if (const Result<> created = window->Create(); !created) return Failure{created.Reason()};
    return window;
}

Result<> Window::Create()
{
    if (Result<> started = StartVideo(Offscreen()); !started) return started;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Int2 size = Offscreen() ? _options.size : FitToDesktop(_options.size);
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A window that failed leaves the context null too, so the one check below covers both.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) return Failure{fmt::format("OpenGL ES 3.1 is not available ({})", SDL_GetError())};
    Measure();
    return {};
}

Window::~Window()
{
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Measure()
{
    if (Offscreen()) return Screen::Report(_options.size, _options.offscreenDpi);

    Int2 pixels(1);
    Int2 points(1);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    _sizeInPoints = max(points, 1);
    float dpi = 0;
    // The negated comparison also catches NaN. The fallback scales with the pixels in a point:
    // 1480 pixels over 740 points give 192.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, nullptr, &dpi) != 0 || !(dpi > 0))
        dpi = DesktopDpi * pixels.y / _sizeInPoints.y;
    Screen::Report(pixels, dpi);
}

Window::News Window::Poll()
{
    FollowTyping();
    // One flag is the opposite of the other, so equal values mean that the system has yet to be
    // told.
    if (Screen::FramePacing().keepAwake == static_cast<bool>(SDL_IsScreenSaverEnabled()))
        Screen::FramePacing().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    News news;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        news.closed |= event.type == SDL_QUIT;
        news.paused |= event.type == SDL_APP_WILLENTERBACKGROUND;
        if (event.type == SDL_WINDOWEVENT) {
            news.paused |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            // Measured before later events are fed, so that their positions are converted with the
            // new size.
            Measure();
        }
        FeedInput(event);
    }
    return news;
}

bool Window::Minimized() const
{
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present()
{
    const Screen::Pacing& pacing = Screen::FramePacing();
    const int interval = pacing.verticalSync ? 1 : 0;
    // `_swapInterval` starts at -1, which is neither setting, so the first frame sets it.
    if (std::exchange(_swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);

    // Out of sight nothing waits for the display, and the game only has to keep its time and its connection.
    constexpr int RateOutOfSight = 10;
    const int rate = Minimized() ? RateOutOfSight : pacing.targetFrameRate;
    if (!Minimized()) SDL_GL_SwapWindow(_window);
    // At 60 frames a second, a frame that took 10 ms sleeps about 6.7 ms more; a late one has a
    // negative wait and goes straight on. A rate of 0 or less does not sleep at all.
    if (rate > 0) std::this_thread::sleep_for(std::chrono::duration<double>(_lastPresent + 1.0 / rate - Seconds()));
    // Taken after the sleep, so a late frame moves the schedule on and the next ones do not hurry
    // to catch up.
    _lastPresent = Seconds();
}

}  // namespace Quillmarsh::inline Engine
