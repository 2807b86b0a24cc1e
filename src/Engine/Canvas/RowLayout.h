#pragma once

#include "Engine/Canvas/UiRect.h"

namespace Quillmarsh::inline Engine {

/// Stands its object's children side by side. A text gets the size that it prefers; anything else keeps its own.
class RowLayout : public Component {
public:
    float spacing = 0;
    Vec2 alignment = Anchor::Centre;

    /// Places the children's rects and returns the row's width. The canvas calls it before it looks at them.
    float Arrange() const;
};

}  // namespace Quillmarsh::inline Engine
