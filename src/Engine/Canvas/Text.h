#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/TextLayout.h"

namespace Quillmarsh::inline Engine {

/// A copy of a text's letters behind them.
struct TextShadow {
    Color color{0, 0, 0, 0.5f};
    Vec2 offset{1, -1};
    float blur = 0;  ///< The units over which it fades out.
};

/// One wide, edgeless patch of colour behind a whole text, under everything else on its canvas.
struct TextHaze {
    Color color;
    float reach = 0;  ///< The units beyond the text at which it has faded out.
};

/// Plain text: no character but the line feed has a special meaning. It is drawn from glyphs made for the very
/// size at which it appears, and laid out again only when something has changed.
class Text : public Graphic, public TextStyle {
public:
    std::string text;
    Vec2 alignment = Anchor::TopLeft;
    std::vector<TextShadow> shadows;  ///< The farthest back first.
    std::optional<TextHaze> haze;
    float kerning = 0;  ///< Units added to its width, for a word that goes on in the next text of a row.
    /// When set, the text is moved this many units to the left and cut off at the sides of its rect.
    std::optional<float> scroll;

    /// For its rect as that is now.
    const TextLayout& Layout() const { return LayoutFor(Area().Frame().LocalSize()); }
    /// The size that it needs when nothing holds it in.
    Vec2 PreferredSize() const;

    void Paint(Painter& painter, const UiFrame& frame, float alpha) const override;

private:
    struct LaidOut {
        std::string text;
        TextStyle style;
        Vec2 room;
        TextLayout layout;
    };

    const TextLayout& LayoutFor(Vec2 room) const;
    void PaintLetters(Painter& painter, const UiFrame& frame, Color ink, const TextShadow* shadow) const;

    mutable std::optional<LaidOut> _laidOut;
};

}  // namespace Quillmarsh::inline Engine
