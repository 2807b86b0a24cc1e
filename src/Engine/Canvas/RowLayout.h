#pragma once

#include "Engine/Canvas/UiRect.h"

namespace Quillmarsh::inline Engine {

/// Stands its object's children side by side. A text gets the size that it prefers; anything else keeps its own.
class RowLayout : public Component {
public:
    float spacing = 0;
    Vec2 alignment = Anchor::Centre;

    /// Places the children's rects. The canvas does so before it looks at them.
    void Arrange() const;
};

}  // namespace Quillmarsh::inline Engine
