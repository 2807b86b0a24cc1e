#pragma once

#include "Engine/Canvas/UiRect.h"
#include "Engine/Render/Resources.h"

#include <optional>

namespace Quillmarsh::inline Engine {

class Camera;
class Graphic;
class Painter;

enum class CanvasSpace {
    Overlay,  ///< Over the finished screen; the only kind that takes input.
    Camera,   ///< Over the finished picture of its camera, wherever that renders to.
    World,    ///< In the x/y plane of its object, as large as its rect, hidden by what stands in front of it.
};

/// Makes a canvas's units grow with the screen, so that one layout serves every size.
struct CanvasScaling {
    Vec2 reference{1600, 740};  ///< The screen on which a unit is a pixel.
    float match = 1;            ///< 0 follows the screen's width, 1 its height.
    float minimumWidth = 0;     ///< On a screen too narrow for this many units across, they shrink to fit.

    float PixelsPerUnit(Vec2 screen) const;
};

/// A graphic as it stands on its canvas.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    UiFrame frame;
    float alpha = 1;  ///< Of the fade groups above it.
    bool takesInput = false;
};

/// The root of a tree of rects with pictures and texts, which it draws in one call, later siblings over earlier
/// ones. Whatever is changed shows the next time that it is drawn.
///
///     Canvas& canvas = slip.AddChild("Ink").Add<Canvas>(CanvasSpace::World, camera);
///     canvas.Area().size = {850, 120};
///     Text& name = UiRect::Create(canvas.Object(), "Name").Stretch({30, 6, 30, 6}).Object().Add<Text>();
///
/// A canvas inside another takes its space and scale from the outermost, and only sorts apart from it.
class Canvas : public Component {
public:
    CanvasSpace space;
    Ref<Camera> camera;                    ///< The one that it is drawn for; in the world, none means any.
    std::optional<CanvasScaling> scaling;  ///< None makes a unit a pixel.
    int sortingOrder = 0;                  ///< Higher overlays are drawn, and take input, above lower ones.

    explicit Canvas(CanvasSpace in = CanvasSpace::Overlay, Ref<Camera> drawnFor = nullptr);
    ~Canvas() override;

    /// The topmost hit target of the overlays under a screen point, or null.
    static Graphic* HitTest(Vec2 screenPoint);
    /// What all overlays show, from the bottom to the top. Good until the next call of this or `HitTest`.
    static std::span<const ShownGraphic> ShownOnScreen();
    /// The outermost canvas around an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    /// Its own rect, which gives a canvas in the world its size.
    UiRect& Area() { return Object().GetOrAdd<UiRect>(); }
    /// Of a root canvas: all of it, in its units.
    UiFrame Whole() const;
    /// Of a root canvas that is not in the world.
    float PixelsPerUnit() const;

private:
    friend class CanvasDrawing;

    /// The enabled overlays in the order of drawing. Good until the next call.
    static std::span<Canvas* const> Overlays();

    void OnEnable() override;
    void OnDisable() override;
    Vec2 PixelSize() const;
    /// Appends what it shows, in the order of drawing.
    void Collect(std::vector<ShownGraphic>& shown) const;

    std::unique_ptr<Painter> _painter;
};

}  // namespace Quillmarsh::inline Engine
