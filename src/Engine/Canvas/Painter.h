#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Picture.h"
#include "Engine/Canvas/ShapedText.h"

namespace Quillmarsh::inline Engine {

/// How the glyphs of one text are to be painted.
struct Lettering {
    float size = 0;   ///< Units to the em.
    float scale = 1;  ///< Stretches the glyphs of that size, so that a pulsing text makes no new ones.
    Color color;
    float blur = 0;
    bool shadow = false;       ///< Goes behind the letters of the neighbouring texts too.
    std::optional<Rect> clip;  ///< Nothing is painted to the left or right of it.
};

/// Turns one canvas's graphics into a mesh of quads over the atlas. The mesh is touched only when the quads differ
/// from the last time's, and nothing is allocated. Places are in canvas units.
class Painter {
public:
    explicit Painter(std::string_view shader);

    void Paint(std::span<const ShownGraphic> shown, float pixelsPerUnit, bool snapToPixels);
    bool Blank() const { return _painted.empty(); }
    const MeshPtr& Quads() const { return _mesh; }
    const MaterialPtr& Ink() const { return _material; }

    // For a graphic's `Paint`.
    void Fill(const Rect& area, Color color);
    void Draw(const SpritePtr& sprite, const UiFrame& frame, Color color);
    void Draw(std::uint32_t glyph, const TextFace& face, Vec2 pen, const Lettering& lettering);
    /// Under all else: deepest along the middle of `area`, and gone at `reach` beyond it.
    void Haze(const Rect& area, float reach, Color color);

private:
    struct Quad {
        Rect area;
        Rect texels;
        Color color;

        friend bool operator==(const Quad&, const Quad&) = default;
    };

    void Gather(std::span<const ShownGraphic> shown);
    static std::array<Quad, 9> Sliced(const Quad& whole, float border, int borderTexels);
    void SettleLetters();
    void BuildMesh();
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& area) const;

    MeshPtr _mesh;
    MaterialPtr _material;
    float _pixelsPerUnit = 1;
    bool _snap = false;
    std::vector<Quad> _quads;
    std::vector<Quad> _letters;  ///< Held back until all the shadows of a run of texts are down.
    std::vector<Quad> _painted;
};

}  // namespace Quillmarsh::inline Engine
