#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Math.h"

#include <memory>

namespace Quillmarsh::inline Engine {

using FontPtr = std::shared_ptr<class Font>;

/// One glyph of a run of text. Lengths are in ems, so a run serves at every size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    int character = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    Vec2 offset{0};
};

/// How much of each pixel a glyph covers, the bottom row first.
struct GlyphBitmap {
    Int2 corner{0};  ///< Of the bottom left pixel, from the pen's place on the base line.
    Int2 size{0};
    Bytes coverage;
};

/// A typeface: turns characters into kerned glyphs, and glyphs into pixels. Main thread only.
class Font {
public:
    /// The packaged font of that name ("Fonts/Spectral"), shared by all who ask for it. Null when there is none.
    static FontPtr Load(std::string_view name);
    /// A font that is part of the program.
    static const FontPtr& BuiltIn();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// In ems, from the base line up and down, and from one base line to the next.
    float Ascent() const;
    float Descent() const;
    float LineHeight() const;

    /// Sets characters on one line from left to right, with kerning and ligatures.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    /// The ems by which the second character is moved when it follows the first.
    float Kerning(char32_t first, char32_t second) const;
    /// Unhinted, at `pixelsPerEm`, with the pen `shift` of a pixel to the right.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    static FontPtr FromBytes(Bytes file);

    std::unique_ptr<Face> _face;
};

}  // namespace Quillmarsh::inline Engine
