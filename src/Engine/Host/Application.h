#pragma once

#include "Engine/Core/Image.h"
#include "Engine/Platform/Window.h"

namespace Quillmarsh::inline Engine {

/// One run of the game: owns the window and steps the frame. At most one exists at a time; when it ends, the scene
/// is destroyed and every `PerRun` static forgotten.
class Application {
public:
    enum class Drawing {
        Picture,
        OnlyIfNeeded,  ///< No picture; the render hooks run if `Graphics::RequestHooks` has asked for them.
    };

    /// Fails when there is no display or no OpenGL ES 3.1.
    static Result<std::unique_ptr<Application>> Open(const WindowOptions& options);

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Runs frames in real time until the window is closed or the process is told to end.
    void Run();

    /// One frame, `seconds` after the last: input, updates, routines, animation, late updates, destruction, drawing.
    void Frame(double seconds, Drawing drawing);
    /// A frame as a script runs it: it waits for the pool and for read-backs, so that its outcome does not depend
    /// on the machine's speed.
    void Step(double seconds = 1.0 / 60, Drawing drawing = Drawing::OnlyIfNeeded);
    /// Lets the scenery in view finish, draws the scene as it stands and returns the screen. No time passes.
    Image Capture();
    /// The pause event.
    void Pause();

private:
    explicit Application(std::unique_ptr<Window> window);

    void Draw(Drawing drawing);
    void TidyUp();

    std::unique_ptr<Window> _window;
    int _mostTextures = 0;  ///< Since memory was last handed back.
};

}  // namespace Quillmarsh::inline Engine
