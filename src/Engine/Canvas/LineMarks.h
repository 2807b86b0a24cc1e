#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/TextLayout.h"

namespace Quillmarsh::inline Engine {

class Picture;
class Text;

/// Marks over stretches of a line of text, such as a selection or an underline: one picture a stretch, made in the
/// label as a text first needs it. A selection of characters that read in both directions may cover several.
///
///     LineMarks selection(label, "Selection", label.color.WithAlpha(0.12f));
///     selection.Show(layout.Covering(begin, end), scroll, room, {.pivot = Anchor::MiddleLeft, .height = 16});
class LineMarks {
public:
    /// Where the marks stand across the line, on the label's middle.
    struct Band {
        Vec2 pivot = Anchor::MiddleLeft;
        float y = 0;
        float height = 0;
    };

    /// One picture over the label, hidden until it is placed and shown.
    static Picture& Mark(Text& label, std::string name, Color color);

    LineMarks(Text& label, std::string name, Color color);

    /// Stretches of a line that is scrolled `scroll` to the left, cut to the label's `room`.
    void Show(std::span<const TextLayout::Stretch> stretches, float scroll, float room, const Band& band);
    void SetEnabled(bool enabled);

private:
    Ref<Text> _label;
    std::string _name;
    Color _color;
    std::vector<Ref<Picture>> _pieces;
    std::size_t _shown = 0;  ///< The first so many of the pieces.
    bool _enabled = false;
};

}  // namespace Quillmarsh::inline Engine
