/*
 * Works out which graphics a canvas shows, where, and how opaque, and finds the one under a point
 * of the screen. `Collect` walks from parent to child, handing down frame, alpha and input
 * blocking, and lists parents before children. `HitTest` reads the joined list of the overlay
 * canvases backwards, so what comes later wins. Scale and space come from the outermost canvas.
 */
#include "Engine/Canvas/Canvas.h"

#include "Engine/Canvas/CanvasDrawing.h"
#include "Engine/Canvas/FadeGroup.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Painter.h"
#include "Engine/Canvas/RowLayout.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {
namespace {

/// What an object hands down to its children.
struct Inherited {
    UiFrame frame;
    float alpha = 1;
    bool blocksInput = true;

    // Alphas multiply, so 0.5 within 0.5 shows at 0.25. Once a group lets input through, no group
    // further down can block it again.
    void PassGroupOf(const SceneObject& object)
    {
        const auto* group = object.Get<FadeGroup>();
        if (!group || !group->Enabled()) return;
        alpha *= Clamp01(group->alpha);
        blocksInput = blocksInput && group->blocksInput;
    }
};

void CollectFrom(const SceneObject& object, const Inherited& here, std::vector<ShownGraphic>& shown)
{
    // A fully faded branch is still walked while it blocks input, so its unseen graphics can be
    // hit.
    if (here.alpha <= 0 && !here.blocksInput) return;
    if (auto* graphic = object.Get<Graphic>(); graphic && graphic->Enabled())
        shown.push_back({graphic, here.frame, here.alpha, here.blocksInput && graphic->hitTarget});
    // Must come before the loop, which reads the children's frames.
    if (const auto* row = object.Get<RowLayout>()) row->Arrange();

    for (const SceneObject* child : object.Children()) {
        // A nested canvas is collected on its own, and would otherwise be listed twice.
        if (!child->ActiveSelf() || child->Get<Canvas>()) continue;
        Inherited below = here;
        below.PassGroupOf(*child);
        if (const auto* rect = child->Get<UiRect>()) below.frame = rect->Within(here.frame);
        CollectFrom(*child, below, shown);
    }
}

}  // namespace

float CanvasScaling::PixelsPerUnit(Vec2 screen) const
{
    const Vec2 ratio = screen / reference;
    // A match of 0 goes by width and 1 by height; between them, ratios of 1 and 4 at 0.5 give 2.
    const float matched = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    // Caps the scale so that the minimum width still fits: 1200 pixels for 800 units allow at most
    // 1.5.
    return minimumWidth > 0 ? std::min(matched, screen.x / minimumWidth) : matched;
}

Canvas::Canvas(CanvasSpace in, Ref<Camera> drawnFor) : space(in), camera(drawnFor) {}

Canvas::~Canvas() = default;

Graphic* Canvas::HitTest(Vec2 screenPoint)
{
    const std::span<const ShownGraphic> shown = ShownOnScreen();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->takesInput) continue;
        // Frames are in canvas units, so the point is brought from pixels to units by the root's
        // scale.
        const float pixelsPerUnit = RootOf(it->graphic->Object())->PixelsPerUnit();
        if (it->frame.rect.Contains(screenPoint / pixelsPerUnit)) return it->graphic;
    }
    return nullptr;
}

std::span<const ShownGraphic> Canvas::ShownOnScreen()
{
    // Reused between calls, so the returned span holds only until the next one.
    static std::vector<ShownGraphic> s_shown;
    s_shown.clear();
    for (const Canvas* canvas : Overlays())
        canvas->Collect(s_shown);
    return s_shown;
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    // Asks the parents first, so the outermost canvas wins; null when there is none.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

UiFrame Canvas::Whole() const
{
    if (space != CanvasSpace::World) return {Rect::Between({0, 0}, PixelSize() / PixelsPerUnit())};
    // The pivot lies at the origin: a size of 4 by 2 with a pivot of 0.5 spans -2 to 2 and -1 to
    // 1.
    const UiRect& area = Object().GetOrAdd<UiRect>();
    return {Rect::Between(-area.size * area.pivot, area.size * (1.0f - area.pivot))};
}

float Canvas::PixelsPerUnit() const
{
    return scaling ? scaling->PixelsPerUnit(PixelSize()) : 1;
}

std::span<Canvas* const> Canvas::Overlays()
{
    static std::vector<Canvas*> s_overlays;
    s_overlays.clear();
    // The upper bound puts a canvas after those of equal order, so ties keep the scene's sequence.
    for (Canvas& canvas : Scene::All<Canvas>())
        if (canvas.Live() && RootOf(canvas.Object())->space == CanvasSpace::Overlay)
            s_overlays.insert(std::ranges::upper_bound(s_overlays, canvas.sortingOrder, {}, &Canvas::sortingOrder),
                              &canvas);
    return s_overlays;
}

void Canvas::OnEnable()
{
    Area();
    CanvasDrawing::Hook();
}

void Canvas::OnDisable()
{
    CanvasDrawing::TakeOutOfWorld(*this);
}

Vec2 Canvas::PixelSize() const
{
    // Without its camera, a camera canvas falls back to the size of the screen.
    return space == CanvasSpace::Camera && camera ? Vec2(camera->PixelSize()) : Screen::Size();
}

void Canvas::Collect(std::vector<ShownGraphic>& shown) const
{
    Inherited here{Object().GetOrAdd<UiRect>().Frame()};
    // `CollectFrom` applies the groups of children only, so the canvas's own and those above it
    // are taken in here; a nested canvas thus fades with its parents.
    for (const SceneObject* above = &Object(); above; above = above->Parent())
        here.PassGroupOf(*above);
    CollectFrom(Object(), here, shown);
}

}  // namespace Quillmarsh::inline Engine
