/*
 * Paints canvases at three of the renderer's events: those in the world before a camera draws, as
 * meshes in the scene, those tied to a camera after its picture, and the overlays at an event of
 * their own. All three go through `Paint`, which gathers what a canvas shows into one shared list
 * and lets the canvas's own painter turn it into quads. The root canvas decides which event
 * applies, so a nested canvas follows its root.
 */
#include "Engine/Canvas/CanvasDrawing.h"

#include "Engine/Canvas/Painter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {
namespace {

PerRun<CanvasDrawing> s_drawing;

/// How finely to paint a canvas in the world. It is seen askew and from changing distances, so it gets some more
/// texels than it covers pixels, in steps of two so that a moving camera does not ask for new glyphs all the time.
float TexelsPerUnit(const Transform& canvas, const Camera& camera)
{
    // With 1.2 pixels to the unit, 1.8 texels are wanted and 2 are used; with 3 pixels, 4.5
    // becomes 8. Both limits of the clamp are powers of two, so rounding up stays within them.
    constexpr float LeastOversampling = 1.5f;
    // A near plane above zero keeps the distance, and with it the divisor below, from reaching
    // zero.
    const float away = std::max(distance(canvas.Position(), camera.Object().Position()), camera.nearPlane);
    const float halfHeight = camera.orthographicSize.value_or(away * std::tan(camera.fieldOfView * Deg2Rad / 2));
    const float pixelsPerUnit = std::abs(canvas.Scale().y) * camera.PixelSize().y / (2 * halfHeight);
    return std::exp2(std::ceil(std::log2(Clamp(pixelsPerUnit * LeastOversampling, 1.0f / 64, 64))));
}

}  // namespace

void CanvasDrawing::Hook()
{
    *s_drawing;
}

void CanvasDrawing::TakeOutOfWorld(Canvas& canvas)
{
    if (auto* renderer = canvas.Object().Get<MeshRenderer>(); renderer && canvas.space == CanvasSpace::World)
        renderer->SetEnabled(false);
}

CanvasDrawing::CanvasDrawing()
    : _beforeCamera(Graphics::BeginCamera().Connect([this](Camera& camera) { PrepareWorldCanvases(camera); })),
      _afterCamera(Graphics::AfterCamera().Connect([this](Camera& camera) { DrawCameraCanvases(camera); })),
      _overlay(Graphics::Overlay().Connect([this] {
          // The list is good until the next call of `Overlays`, so nothing that `DrawOver` reaches
          // may call it.
          for (Canvas* canvas : Canvas::Overlays())
              DrawOver(*canvas);
      }))
{}

void CanvasDrawing::PrepareWorldCanvases(Camera& camera)
{
    for (Canvas& canvas : Scene::All<Canvas>()) {
        if (!canvas.Live() || Canvas::RootOf(canvas.Object())->space != CanvasSpace::World) continue;
        // Comes before the camera check, because the renderer may still be on from the camera
        // before.
        TakeOutOfWorld(canvas);
        if (canvas.camera && canvas.camera.Get() != &camera) continue;

        const Painter& painter = Paint(canvas, TexelsPerUnit(canvas.Object(), camera), false);
        auto& renderer = canvas.Object().GetOrAdd<MeshRenderer>();
        renderer.mesh = painter.Quads();
        renderer.material = painter.Ink();
        renderer.castShadows = renderer.receiveShadows = false;
        renderer.SetEnabled(!painter.Blank());
    }
}

void CanvasDrawing::DrawCameraCanvases(Camera& camera)
{
    for (Canvas& canvas : Scene::All<Canvas>()) {
        const Canvas& root = *Canvas::RootOf(canvas.Object());
        if (canvas.Live() && root.space == CanvasSpace::Camera && root.camera.Get() == &camera) DrawOver(canvas);
    }
}

void CanvasDrawing::DrawOver(Canvas& canvas)
{
    const Canvas& root = *Canvas::RootOf(canvas.Object());
    const Painter& painter = Paint(canvas, root.PixelsPerUnit(), true);
    if (painter.Blank()) return;
    // Takes (0, 0) to (-1, -1) and the far corner to (1, 1): on a canvas 1600 units wide, x = 800
    // becomes 800 * 2 / 1600 - 1 = 0.
    const Mat4 toClip = Trs({-1, -1, 0}, NoRotation, Vec3(2.0f / root.Whole().rect.Size(), 1));
    Graphics::DrawOver(*painter.Quads(), *painter.Ink(), toClip);
}

Painter& CanvasDrawing::Paint(Canvas& canvas, float pixelsPerUnit, bool snapToPixels)
{
    if (!canvas._painter) {
        const bool inWorld = Canvas::RootOf(canvas.Object())->space == CanvasSpace::World;
        canvas._painter = std::make_unique<Painter>(inWorld ? "Engine/CanvasInWorld" : "Engine/CanvasOver");
    }
    // `Collect` appends, so the entries of the canvas painted before must go first.
    _shown.clear();
    canvas.Collect(_shown);
    canvas._painter->Paint(_shown, pixelsPerUnit, snapToPixels);
    return *canvas._painter;
}

}  // namespace Quillmarsh::inline Engine
