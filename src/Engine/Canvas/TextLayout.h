#pragma once

#include "Engine/Canvas/ShapedText.h"

#include <optional>

namespace Quillmarsh::inline Engine {

/// The sizes between which a text takes the largest that fits its rect.
struct BestFit {
    int smallest = 10;
    int largest = 40;

    friend bool operator==(BestFit, BestFit) = default;
};

/// All that decides where the lines of a text break.
struct TextStyle {
    FontPtr font;   ///< None takes the built-in one.
    int size = 14;  ///< Units to the em.
    float lineSpacing = 1;
    bool wrap = false;      ///< Breaks lines at the rect's width; else they run over it.
    bool truncate = false;  ///< Leaves out the lines, after the first, that would run over the rect's height.
    std::optional<BestFit> bestFit;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text broken into lines for a rectangle. Lengths are in the rectangle's units.
///
/// The characters that its font lacks are set in installed faces that have them (`ShapedText`), and a line breaks
/// where the rules of its script allow, at spaces or, in a language written without them, between characters.
struct TextLayout {
    /// More than any rect can show; the rest of a longer text is left out, from the first whole character that passes
    /// it.
    static constexpr std::size_t MaxCharacters = 2000;

    struct Line {
        std::size_t begin = 0;  ///< In `glyphs`.
        std::size_t end = 0;
        float width = 0;           ///< Without the spaces at which it was broken.
        bool rightToLeft = false;  ///< Whether its paragraph reads from right to left.
    };

    FontPtr font;                 ///< Whose lines and base line the whole text keeps.
    std::vector<TextFace> faces;  ///< That the glyphs name, `font` first.
    float size = 0;               ///< As best fit has chosen it.
    float lineStep = 0;
    int characters = 0;
    int missing = 0;                  ///< Characters that no face has, drawn as the missing glyph.
    std::vector<ShapedGlyph> glyphs;  ///< Line by line, each in the order in which it is drawn from the left.
    std::vector<Line> lines;          ///< At least one.

    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 room);

    /// Part of a line, from its start.
    struct Stretch {
        float left = 0;
        float right = 0;
    };

    float Height() const;
    Vec2 Extent() const;
    /// For a text of one line: where the caret stands at a place between its characters, 0 to `characters`. That is
    /// the trailing edge of the character before, as the line is drawn: its left edge where it reads from right to
    /// left. At 0 it is the leading edge of the first character.
    float CaretAt(int place) const;
    /// For a text of one line: the stretches that the characters from `begin` to `end` cover, from the left. Where the
    /// direction changes among them, they need not be side by side.
    std::vector<Stretch> Covering(int begin, int end) const;
    /// For a text of one line: of `places` in order, the first whose caret is nearest to an offset; 0 where there are
    /// none.
    int CharacterAt(float offset, std::span<const int> places) const;
    /// For a text of one line: of `places` in order, the one whose caret stands next to the left of `place`'s on
    /// screen (`direction` −1) or to its right (1); `place` itself where none does. Where two places stand at one
    /// point, the one nearer in the text is taken, and the next step goes on from that point.
    int PlaceBeside(int place, int direction, std::span<const int> places) const;

private:
    struct CharacterStretch {
        Stretch stretch;
        bool rightToLeft = false;
    };

    /// Of each character.
    std::vector<CharacterStretch> CharacterStretches() const;
    float CaretAt(int place, std::span<const CharacterStretch> stretches) const;
};

}  // namespace Quillmarsh::inline Engine
