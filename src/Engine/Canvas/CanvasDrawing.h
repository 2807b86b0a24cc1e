#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Core/Signal.h"

namespace Quillmarsh::inline Engine {

/// Paints each canvas just before it is needed and hands it to the renderer, at the moment that suits its space.
class CanvasDrawing {
public:
    /// Joins the renderer's events for the rest of the run.
    static void Hook();
    static void TakeOutOfWorld(Canvas& canvas);

    CanvasDrawing();

private:
    void PrepareWorldCanvases(Camera& camera);
    void DrawCameraCanvases(Camera& camera);
    void DrawOver(Canvas& canvas);
    Painter& Paint(Canvas& canvas, float pixelsPerUnit, bool snapToPixels);

    std::vector<ShownGraphic> _shown;
    Connection _beforeCamera;
    Connection _afterCamera;
    Connection _overlay;
};

}  // namespace Quillmarsh::inline Engine
