/*
 * Loads a font file into both FreeType and HarfBuzz and hands out a `Font` only when both are
 * ready. `FromBytes` and `Installed` open the two libraries' handles, and `Made` checks the face
 * and fills its ASCII table. After that `Shape` asks HarfBuzz for glyphs in ems, and `Rasterize`
 * asks FreeType for the pixels of one glyph. `Rasterize` changes the size and pen that the
 * FreeType face holds, although it is const, so calls on one font must not overlap.
 */
#include "Engine/Canvas/Font.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Folders.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>
#include <utf8proc.h>

#include <bitset>
#include <map>

// The assembler puts the built-in font's file into the program.
asm(".pushsection .rodata\n"
    "QuillmarshBuiltInFont: .incbin \"" QUILLMARSH_BUILT_IN_FONT "\"\n"
    "QuillmarshBuiltInFontEnd:\n"
    ".popsection");
// The two labels bound the file's bytes, the second standing just past the last one.
extern "C" const std::uint8_t QuillmarshBuiltInFont[], QuillmarshBuiltInFontEnd[];

namespace Quillmarsh::inline Engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr int Subpixels = 64;

// The deleter is a type without state, and `unique_ptr` does not call it for null, so a
// half-filled `Face` cleans up only what it has got.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// PANOSE's serif styles from "normal sans" on are without serifs.
constexpr int FirstSansSerifStyle = 11;
constexpr int PanoseLatinText = 2;
constexpr std::size_t AsciiCharacters = 128;

}  // namespace

/// One font file as FreeType, which draws it, and HarfBuzz, which sets it, know it.
struct Font::Face {
    // The order of these members matters, as they are destroyed from the last to the first. The
    // shaper and the outlines read from these bytes, so the bytes must go last, and the outlines
    // must be released before their library, which would otherwise free them first.
    Bytes file;  ///< Empty for an installed font, which both read from its file.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    /// Whether it has each ASCII character. They are most of what the game sets, and a text's font is asked about
    /// each of its characters, so these answer without HarfBuzz.
    std::bitset<AsciiCharacters> ascii;

    // Serves the numbers of both libraries, because a new HarfBuzz font is scaled to the face's
    // units per em. With 1000 units to the em, 250 becomes 0.25.
    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }
};

FontPtr Font::Load(std::string_view name)
{
    // A failed load is remembered as null too, so a missing font is looked for once in a run.
    // `std::less<>` lets a `string_view` be looked up without making a string of it.
    static PerRun<std::map<std::string, FontPtr, std::less<>>> s_loaded;
    if (const auto found = s_loaded->find(name); found != s_loaded->end()) return found->second;
    Result<Bytes> file = Folders::ReadPackaged(std::string(name) + ".ttf");
    return (*s_loaded)[std::string(name)] = file ? FromBytes(std::move(*file)) : nullptr;
}

const FontPtr& Font::BuiltIn()
{
    static const FontPtr s_builtIn = FromBytes({QuillmarshBuiltInFont, QuillmarshBuiltInFontEnd});
    return s_builtIn;
}

FontPtr Font::FromBytes(Bytes file)
{
    // The bytes move to their final place before either library sees them, since both keep
    // pointers into them instead of copies.
    auto face = std::make_unique<Face>(std::move(file));
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // Owned at once, so that the early returns below release it.
    face->library.reset(library);

    FT_Face outlines = nullptr;
    if (FT_New_Memory_Face(library, face->file.data(), std::ssize(face->file), 0, &outlines) != 0) return nullptr;
    face->outlines.reset(outlines);

    // This blob and the face made from it are released on return; HarfBuzz counts references, and
    // the shaper holds on to what it needs.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(reinterpret_cast<const char*>(face->file.data()),
                                                                face->file.size(), HB_MEMORY_MODE_READONLY, nullptr,
                                                                nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->shaper.reset(hb_font_create(tables.get()));
    return Made(std::move(face));
}

FontPtr Font::Installed(const Path& file, int index)
{
    auto face = std::make_unique<Face>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    face->library.reset(library);

    FT_Face outlines = nullptr;
    // FreeType takes the whole index, instance included, while HarfBuzz below needs its two halves
    // separately.
    if (FT_New_Face(library, file.c_str(), index, &outlines) != 0) return nullptr;
    face->outlines.reset(outlines);

    // The upper half of the index names an instance of a variable font, counted from 1.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index & 0xffff));
    face->shaper.reset(hb_font_create(tables.get()));
    // An index of 0x00020001 means face 1 and its second instance, which is number 1 to HarfBuzz.
    // An upper half of 0 leaves the font at its default.
    if (const int instance = index >> 16; instance > 0)
        hb_font_set_var_named_instance(face->shaper.get(), instance - 1);
    return Made(std::move(face));
}

FontPtr Font::Made(std::unique_ptr<Face> face)
{
    // Fonts made only of bitmaps cannot be drawn at any size, and zero units per em would make
    // `ToEms` divide by zero.
    if (!FT_IS_SCALABLE(face->outlines.get()) || face->outlines->units_per_EM == 0) return nullptr;
    for (std::size_t character = 0; character < AsciiCharacters; ++character) {
        hb_codepoint_t glyph = 0;
        face->ascii[character] =
            hb_font_get_nominal_glyph(face->shaper.get(), static_cast<hb_codepoint_t>(character), &glyph);
    }
    // The constructor is private, which rules out `make_shared`.
    return FontPtr(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)) {}

Font::~Font() = default;

float Font::Ascent() const
{
    return _face->ToEms(_face->outlines->ascender);
}

float Font::Descent() const
{
    // FreeType gives the descender as a negative height, so the sign is turned to make a length
    // downwards.
    return _face->ToEms(-_face->outlines->descender);
}

float Font::LineHeight() const
{
    return _face->ToEms(_face->outlines->height);
}

float Font::XHeight() const
{
    const FT_Face outlines = _face->outlines.get();
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(outlines, FT_SFNT_OS2));
    // The x-height field exists from version 2 of the OS/2 table on; an older table, or a zero in
    // it, leads to measuring the letter itself.
    if (os2 && os2->version >= 2 && os2->sxHeight > 0) return _face->ToEms(os2->sxHeight);
    hb_codepoint_t x = 0;
    if (!hb_font_get_nominal_glyph(_face->shaper.get(), U'x', &x)) return 0;
    // Unscaled loading leaves the metrics in font units, as `ToEms` expects, whatever size was
    // last rasterized.
    if (FT_Load_Glyph(outlines, x, FT_LOAD_NO_SCALE) != 0) return 0;
    return _face->ToEms(static_cast<int>(outlines->glyph->metrics.horiBearingY));
}

FontKind Font::Kind() const
{
    const FT_Face outlines = _face->outlines.get();
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(outlines, FT_SFNT_OS2));
    FontKind kind{.italic = (outlines->style_flags & FT_STYLE_FLAG_ITALIC) != 0,
                  .weight = (outlines->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? 700 : 400};
    // A weight in the OS/2 table overrules the guess of 700 or 400 from the bold flag.
    if (os2 && os2->usWeightClass > 0) kind.weight = os2->usWeightClass;
    // PANOSE styles 0 and 1 say nothing about serifs, so they fall through to the family name,
    // where a missing name or one without "Sans" counts as serif. Style 5 gives a serif face,
    // style 11 one without.
    if (os2 && os2->panose[0] == PanoseLatinText && os2->panose[1] > 1)
        kind.serif = os2->panose[1] < FirstSansSerifStyle;
    else
        kind.serif =
            !outlines->family_name || std::string_view(outlines->family_name).find("Sans") == std::string_view::npos;
    return kind;
}

bool Font::Has(char32_t character) const
{
    if (character < AsciiCharacters) return _face->ascii[character];
    hb_codepoint_t glyph = 0;
    hb_font_t* shaper = _face->shaper.get();
    if (hb_font_get_nominal_glyph(shaper, character, &glyph)) return true;
    return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_ZS &&
           hb_font_get_nominal_glyph(shaper, U' ', &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const
{
    std::vector<ShapedGlyph> glyphs;
    Shape(characters, {.end = characters.size(), .script = HB_SCRIPT_LATIN}, 1, 0, glyphs);
    return glyphs;
}

void Font::Shape(std::u32string_view text, const ShapingRun& run, float scale, std::uint8_t face,
                 std::vector<ShapedGlyph>& glyphs) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text and the bounds of the run, so letters at its edges can join or
    // change by their neighbours outside. Clusters then count from the start of the text: in a run
    // that begins at 5, the first character is 5 and needs no correction.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(run.begin),
                        static_cast<int>(run.end - run.begin));
    hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), static_cast<hb_script_t>(run.script));
    if (run.language) hb_buffer_set_language(buffer.get(), hb_language_from_string(run.language, -1));
    hb_shape(_face->shaper.get(), buffer.get(), nullptr, 0);

    const std::size_t count = hb_buffer_get_length(buffer.get());
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (std::size_t visual = 0; visual < count; ++visual) {
        // HarfBuzz gives a right-to-left run from its end; a layout keeps its glyphs in reading order.
        const std::size_t i = run.rightToLeft ? count - 1 - visual : visual;
        // Glyphs can share a `character` when one letter takes several, and a ligature leaves out
        // the indices of the letters it swallowed.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = _face->ToEms(places[i].x_advance) * scale,
                          .offset = Vec2(_face->ToEms(places[i].x_offset), _face->ToEms(places[i].y_offset)) * scale,
                          .face = face,
                          .rightToLeft = run.rightToLeft});
    }
}

float Font::Kerning(char32_t first, char32_t second) const
{
    const std::vector<ShapedGlyph> pair = Shape(std::u32string{first, second});
    // A pair that merges into a ligature, or splits into more glyphs, has no single distance to
    // report.
    if (pair.size() != 2) return 0;
    const float unkerned = _face->ToEms(hb_font_get_glyph_h_advance(_face->shaper.get(), pair[0].id));
    // A font may kern by narrowing the first advance or by shifting the second glyph, so both are
    // counted. An advance of 0.55 where the glyph alone has 0.6, with no shift, gives -0.05.
    return pair[0].advance + pair[1].offset.x - unkerned;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift, float embolden) const
{
    FT_Face outlines = _face->outlines.get();
    // The face keeps its transform between calls, so the pen is set every time, even for no shift.
    // A quarter of a pixel is 16 sixty-fourths.
    FT_Vector pen{RoundToEven(shift * Subpixels), 0};
    FT_Set_Transform(outlines, nullptr, &pen);
    // A width of 0 means the same as the height. The height is at least 64 sixty-fourths, one
    // pixel, so a tiny or zero size still makes a valid request.
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, std::max(RoundToEven(pixelsPerEm * Subpixels), Subpixels)};
    if (FT_Request_Size(outlines, &size) != 0) return {};
    // Embedded bitmaps are refused because they would ignore the pen's shift and could not be
    // emboldened.
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = outlines->glyph;
    if (embolden != 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Must happen before rendering, which replaces the outline by a bitmap. At 50 pixels per
        // em, 0.02 ems make one pixel, or 64.
        const FT_Pos strength = RoundToEven(embolden * pixelsPerEm * Subpixels);
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& drawn = outlines->glyph->bitmap;
    GlyphBitmap bitmap{.size = {drawn.width, drawn.rows}};
    // FreeType measures up to the top row, so the height is taken off to reach the bottom: a top
    // of 12 with 15 rows gives -3.
    bitmap.corner = {outlines->glyph->bitmap_left, outlines->glyph->bitmap_top - bitmap.size.y};
    // Walks from the last row to the first, as FreeType's rows run from the top down. The index is
    // signed so that it can pass zero and end the loop; a glyph without pixels, such as a space,
    // leaves the coverage empty.
    for (std::ptrdiff_t row = bitmap.size.y - 1; row >= 0; --row) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so only the width is
        // copied.
        const std::uint8_t* pixels = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + drawn.width);
    }
    return bitmap;
}

}  // namespace Quillmarsh::inline Engine
