#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Result.h"

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace Quillmarsh::inline Engine {

struct WindowOptions {
    std::string title = "Quillmarsh";
    Int2 size{1600, 740};
    /// Draws into memory and needs no display. It keeps its size, and its density is `offscreenDpi`.
    bool offscreen = false;
    float offscreenDpi = 160;
};

/// The system's window with its OpenGL ES 3.1 context. It feeds `Input`, keeps `Screen` true, and has an input method
/// show its candidates where `Input` says that the text is typed.
class Window {
public:
    /// What happened besides input.
    struct News {
        bool paused = false;
        bool closed = false;  ///< Also on SIGTERM and SIGINT.
    };

    static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    News Poll();
    bool Minimized() const;
    bool Offscreen() const { return _options.offscreen; }
    /// Shows the frame, and waits as `Screen::FramePacing` says.
    void Present();

private:
    explicit Window(WindowOptions options) : _options(std::move(options)) {}

    Result<> Create();
    void Measure();
    void FollowTyping();
    void FeedInput(const SDL_Event& event);
    Vec2 ToScreen(Vec2 windowPoint) const;
    Rect ToWindow(Rect screenRect) const;

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2 _sizeInPoints{1};
    std::optional<Rect> _typingArea;  ///< As the system last heard of it, in whole points from the top left.
    int _swapInterval = -1;
    double _lastPresent = 0;
};

}  // namespace Quillmarsh::inline Engine
