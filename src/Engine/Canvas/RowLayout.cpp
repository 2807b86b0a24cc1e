/*
 * Sizes and sums the rects of the active children in one pass, then places them in a second, since
 * where the row starts depends on its whole width.
 */
#include "Engine/Canvas/RowLayout.h"

#include "Engine/Canvas/Text.h"

namespace Quillmarsh::inline Engine {

float RowLayout::Arrange() const
{
    const auto forEachRect = [this](auto&& visit) {
        for (const SceneObject* child : Object().Children())
            if (auto* rect = child->Get<UiRect>(); rect && child->ActiveSelf()) visit(*rect);
    };

    // Cancels the gap added before the first rect: widths 10 and 20 spaced 5 give -5 + 15 + 25 =
    // 35.
    float width = -spacing;
    forEachRect([&](UiRect& rect) {
        if (const auto* text = rect.Object().Get<Text>()) rect.size = text->PreferredSize();
        width += spacing + rect.size.x;
    });

    float x = -width * alignment.x;
    forEachRect([&](UiRect& rect) {
        rect.Place(alignment, {0, alignment.y}, {x, 0}, rect.size);
        x += rect.size.x + spacing;
    });
    return width;
}

}  // namespace Quillmarsh::inline Engine
