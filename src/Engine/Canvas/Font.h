#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Math.h"
#include "Engine/Platform/SystemFonts.h"

#include <memory>

namespace Quillmarsh::inline Engine {

using FontPtr = std::shared_ptr<class Font>;

/// One glyph of a run of text. Lengths are in ems of the text's own font, so a run serves at every size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    int character = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    Vec2 offset{0};
    std::uint8_t face = 0;  ///< Of the faces that set its text; 0 is the text's own font.
    bool rightToLeft = false;
};

/// Characters that one face sets in one script and direction.
struct ShapingRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::uint32_t script = 0;  ///< A HarfBuzz script, which is the ISO 15924 tag, such as "Grek".
    bool rightToLeft = false;
    const char* language = nullptr;  ///< BCP 47, such as "ja"; none for the font's default.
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
    /// One of the system's fonts: the face at `index` of the file. Null when it cannot be read or scaled.
    static FontPtr Installed(const Path& file, int index);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// In ems, from the base line up and down, and from one base line to the next.
    float Ascent() const;
    float Descent() const;
    float LineHeight() const;
    /// In ems; 0 when the face does not say and has no "x".
    float XHeight() const;
    FontKind Kind() const;

    /// Whether the face has a glyph of its own for the character. HarfBuzz sets a space that it lacks as the plain
    /// space, so a face that has that has every space.
    bool Has(char32_t character) const;

    /// Sets characters on one line from left to right, with kerning and ligatures.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    /// Sets one run of `text`, which the rest of the text surrounds as context, and adds its glyphs to `glyphs` in
    /// the order of their characters. Their lengths are multiplied by `scale`, and their `face` is `face`.
    void Shape(std::u32string_view text, const ShapingRun& run, float scale, std::uint8_t face,
               std::vector<ShapedGlyph>& glyphs) const;
    /// The ems by which the second character is moved when it follows the first.
    float Kerning(char32_t first, char32_t second) const;
    /// Unhinted, at `pixelsPerEm`, with the pen `shift` of a pixel to the right, and the strokes `embolden` ems
    /// thicker, or thinner below 0.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift, float embolden = 0) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    static FontPtr FromBytes(Bytes file);
    static FontPtr Made(std::unique_ptr<Face> face);

    std::unique_ptr<Face> _face;
};

}  // namespace Quillmarsh::inline Engine
