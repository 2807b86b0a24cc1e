/*
 * Works out where a rectangle lies from its anchors, its pivot and the rectangles above it, anew
 * on each call. Frame climbs to the root canvas by recursion, and Within applies one level at a
 * time on the way back down. OnScreen and ScreenToLocal start from Frame and convert between
 * canvas units and pixels.
 */
#include "Engine/Canvas/UiRect.h"

#include "Engine/Canvas/Canvas.h"

namespace Quillmarsh::inline Engine {
namespace {

float PixelsPerUnitAt(const SceneObject& object)
{
    const Canvas* root = Canvas::RootOf(object);
    return root ? root->PixelsPerUnit() : 1;
}

}  // namespace

UiRect& UiRect::Create(SceneObject& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<UiRect>();
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 ownPivot, Vec2 offset, Vec2 fixedSize)
{
    anchorMin = anchorMax = anchor;
    pivot = ownPivot;
    position = offset;
    size = fixedSize;
    return *this;
}

UiRect& UiRect::Span(Vec2 min, Vec2 max, Insets insets)
{
    const Vec2 low{insets.left, insets.bottom};
    anchorMin = min;
    anchorMax = max;
    // The insets become a negative size. In a parent 100 wide, insets of 10 left and 20 right with
    // a central pivot give size −30 and position 10 − 15 = −5, which Within turns back into a rect
    // from 10 to 80.
    size = -low - Vec2(insets.right, insets.top);
    position = low + size * pivot;
    return *this;
}

void UiRect::DestroyChildren()
{
    for (SceneObject* child : Object().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

UiFrame UiRect::Within(const UiFrame& parent) const
{
    const Vec2 span = (anchorMax - anchorMin) * parent.rect.Size();
    const Vec2 pivotPoint = parent.rect.Min() + anchorMin * parent.rect.Size() + span * pivot + position * parent.scale;
    // Insets wider than the parent end in an empty rect, not a negative one. The rect's own scale
    // comes in only here, after the pivot point is fixed, so scaling leaves that point in place.
    const Vec2 extent = max(span + size * parent.scale, Vec2(0)) * scale;
    const Vec2 corner = pivotPoint - extent * pivot;
    return {{corner.x, corner.y, extent.x, extent.y}, parent.scale * scale};
}

UiFrame UiRect::Frame() const
{
    if (const Canvas* canvas = Object().Get<Canvas>(); canvas && canvas == Canvas::RootOf(Object()))
        return canvas->Whole();
    const UiRect* parent = Object().Parent() ? Object().Parent()->GetInParents<UiRect>() : nullptr;
    return Within(parent ? parent->Frame() : UiFrame());
}

Rect UiRect::OnScreen() const
{
    const Rect rect = Frame().rect;
    const float pixelsPerUnit = PixelsPerUnitAt(Object());
    return Rect::Between(rect.Min() * pixelsPerUnit, rect.Max() * pixelsPerUnit);
}

Vec2 UiRect::ScreenToLocal(Vec2 point) const
{
    const UiFrame frame = Frame();
    return (point / PixelsPerUnitAt(Object()) - frame.rect.Min() - frame.rect.Size() * pivot) / frame.scale;
}

}  // namespace Quillmarsh::inline Engine
