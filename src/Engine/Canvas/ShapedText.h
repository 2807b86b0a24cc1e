#pragma once

#include "Engine/Canvas/Font.h"

namespace Quillmarsh::inline Engine {

/// A face that sets some of a text's characters, and how its glyphs are changed to stand beside the text's own.
struct TextFace {
    FontPtr font;
    float scale = 1;
    float embolden = 0;  ///< Ems by which its strokes are thickened, or below 0 thinned, to the text's weight.
};

/// A text set in its own font and, for the characters that this lacks, in installed faces that have them.
///
/// The characters are split into runs by face, script and direction, and each run is shaped with its own script,
/// direction and language. A word comes whole from one face, and the spaces and punctuation between two words take the
/// face of both where they share one, else the text's own font. Each paragraph reads the way of its own first strong
/// letter, so one wholly in Arabic or Hebrew reads from right to left, and the bidirectional algorithm orders the runs
/// of each line. A glyph from another face sits on the same base line, scaled to the same x-height (in a script without
/// capitals, that of the system's Latin), or for Chinese, Japanese and Korean to the same em.
struct ShapedText {
    std::vector<TextFace> faces;      ///< The text's own font first.
    std::vector<ShapedGlyph> glyphs;  ///< In the order of their characters.
    /// The bidirectional embedding level of each character, odd for those read from right to left; empty when
    /// every character reads from left to right.
    std::vector<std::int8_t> levels;
    /// A paragraph runs from its first character up to the next paragraph's, and includes the line feed that ends it.
    struct Paragraph {
        std::size_t begin = 0;
        bool rightToLeft = false;
    };
    std::vector<Paragraph> paragraphs;  ///< Empty when `levels` is.
    int missing = 0;                    ///< Glyphs drawn as the missing one, for characters that no face has.

    static ShapedText Of(std::u32string_view characters, const FontPtr& font);

    /// Whether the paragraph of the glyph at `glyph`, or past the last glyph that of the text's end, reads from right
    /// to left. A line never spans a line feed, so this is the direction of the line that begins with the glyph.
    bool ReadsFromRightToLeft(std::size_t glyph) const;

    /// Puts the glyphs from `begin` to `end`, which make one line, in the order in which they are drawn from the left.
    void ToDrawingOrder(std::u32string_view characters, std::size_t begin, std::size_t end);
};

}  // namespace Quillmarsh::inline Engine
