#pragma once

#include "Engine/Canvas/UiRect.h"
#include "Engine/Core/Color.h"

namespace Quillmarsh::inline Engine {

class Painter;

/// Something that a canvas draws in its object's rect. An object has at most one.
class Graphic : public Component {
public:
    Color color = Colors::White;
    Color tint = Colors::White;  ///< Multiplies the colour; a button shows its state with it.
    bool hitTarget = false;      ///< Catches the pointer anywhere in its rect, however clear it is.

    UiRect& Area() const { return Object().GetOrAdd<UiRect>(); }

    /// `alpha` is that of the fade groups above it.
    virtual void Paint(Painter& painter, const UiFrame& frame, float alpha) const = 0;
};

}  // namespace Quillmarsh::inline Engine
