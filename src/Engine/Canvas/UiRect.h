#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {

/// Where a rect has come to lie, in the units of its root canvas.
struct UiFrame {
    Rect rect;
    float scale = 1;  ///< The product of its own scale and its parents'.

    /// The size that what is inside it is laid out in.
    Vec2 LocalSize() const { return scale > 0 ? rect.Size() / scale : Vec2(0); }
};

/// Points of a rectangle, as shares of its size from the bottom left: anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopCentre{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 MiddleLeft{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 MiddleRight{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomCentre{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Lays its object out as a rectangle inside its parent's. Every object on a canvas has one.
///
/// The two anchors span a part of the parent, which may be a single point. The rect is `size` larger than that
/// span, and its pivot stands at `position` from the same point of the span.
class UiRect : public Component {
public:
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 position{0};
    Vec2 size{100};
    float scale = 1;  ///< About the pivot, with all that is inside.

    /// A new child object with a rect.
    static UiRect& Create(SceneObject& parent, std::string name);

    /// Gives it a fixed size at one point of the parent.
    UiRect& Place(Vec2 anchor, Vec2 ownPivot, Vec2 offset, Vec2 fixedSize);
    /// Makes it fill the parent, less the insets.
    UiRect& Stretch(Insets insets = {}) { return Span(Anchor::BottomLeft, Anchor::TopRight, insets); }
    /// Makes it fill a part of the parent, less the insets.
    UiRect& Span(Vec2 min, Vec2 max, Insets insets = {});

    /// Hides what is inside it at once, and destroys it at the end of the frame.
    void DestroyChildren();

    UiFrame Within(const UiFrame& parent) const;
    /// As things stand now; there is no layout pass to wait for.
    UiFrame Frame() const;
    /// In pixels, on a canvas that is not in the world.
    Rect OnScreen() const;
    /// A screen point in this rect's units, measured from its pivot.
    Vec2 ScreenToLocal(Vec2 point) const;
};

}  // namespace Quillmarsh::inline Engine
