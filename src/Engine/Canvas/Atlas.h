#pragma once

#include "Engine/Canvas/Font.h"
#include "Engine/Canvas/Picture.h"
#include "Engine/Render/Resources.h"

#include <map>
#include <optional>

namespace Quillmarsh::inline Engine {

/// The one texture that canvases draw from, so that each is a single draw. Glyphs and sprites are added to it when
/// they are first asked for and never taken out; a full atlas is replaced by an empty one.
class Atlas {
public:
    static constexpr Int2 Size{2048, 1024};
    /// A glyph is made for so many places of the pen within a pixel.
    static constexpr int ShiftSteps = 4;

    struct GlyphKey {
        FontPtr font;
        std::uint32_t id = 0;
        float pixelsPerEm = 0;
        int shift = 0;
        int blur = 0;        ///< Pixels.
        float embolden = 0;  ///< Ems.

        friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
    };

    struct Glyph {
        Rect texels;     ///< Empty for a space, and when there was no room.
        Vec2 corner{0};  ///< Of those texels, from the pen.
    };

    Atlas();

    const TexturePtr& Page() const { return _page; }
    /// Something that was asked for has found no room.
    bool Full() const { return _full; }

    /// Texels that are all white.
    Rect White() const { return _white; }
    /// Empty when there was no room.
    Rect Find(const SpritePtr& sprite);
    Glyph Find(const GlyphKey& key);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Rect Add(const Image& image);
    std::optional<Int2> Allot(Int2 size);

    TexturePtr _page;
    std::vector<Shelf> _shelves;
    std::map<SpritePtr, Rect> _sprites;
    std::map<GlyphKey, Glyph> _glyphs;
    bool _full = false;
    Rect _white;
};

}  // namespace Quillmarsh::inline Engine
