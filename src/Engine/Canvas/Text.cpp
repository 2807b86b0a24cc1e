/*
 * Measures and paints a text through one cached layout. Measuring asks for it with infinite room,
 * painting with the local size of the rect. Painting issues the haze first, then the shadows in
 * list order and the letters last, all faded by the same ink. Kerning stays out of the layout, so
 * both apply it themselves.
 */
#include "Engine/Canvas/Text.h"

#include "Engine/Canvas/Painter.h"

namespace Quillmarsh::inline Engine {

Vec2 Text::PreferredSize() const
{
    return LayoutFor(Vec2(std::numeric_limits<float>::infinity())).Extent() + Vec2(kerning, 0);
}

void Text::Paint(Painter& painter, const UiFrame& frame, float alpha) const
{
    if (text.empty()) return;
    const Color ink = color * tint * Colors::White.WithAlpha(alpha);
    if (haze) {
        const Vec2 extent = LayoutFor(frame.LocalSize()).Extent() * frame.scale;
        const Vec2 corner = frame.rect.Min() + (frame.rect.Size() - extent) * alignment;
        painter.Haze(Rect::Between(corner, corner + extent), haze->reach, haze->color.WithAlpha(haze->color.a * ink.a));
    }
    for (const TextShadow& shadow : shadows)
        PaintLetters(painter, frame, shadow.color.WithAlpha(shadow.color.a * ink.a), &shadow);
    PaintLetters(painter, frame, ink, nullptr);
}

const TextLayout& Text::LayoutFor(Vec2 room) const
{
    const TextStyle& style = *this;
    // Only these make a layout depend on its room, so without them a resized rect keeps the cached
    // one.
    const bool needsRoom = wrap || truncate || bestFit;
    if (!_laidOut || _laidOut->text != text || _laidOut->style != style || (needsRoom && _laidOut->room != room))
        _laidOut = {text, style, room, TextLayout::Of(text, style, room)};
    // The reference points into the cache, so it holds only until a call that lays out anew.
    return _laidOut->layout;
}

void Text::PaintLetters(Painter& painter, const UiFrame& frame, Color ink, const TextShadow* shadow) const
{
    const Vec2 room = frame.LocalSize();
    const TextLayout& layout = LayoutFor(room);
    const Lettering lettering{.size = layout.size,
                              .scale = frame.scale,
                              .color = ink,
                              .blur = shadow ? shadow->blur : 0,
                              .shadow = shadow != nullptr,
                              .clip = scroll ? std::optional(frame.rect) : std::nullopt};
    const Vec2 offset = (shadow ? shadow->offset : Vec2(0)) - Vec2(scroll.value_or(0), 0);

    // Heights count upwards from the bottom of the rect: room 100, text 40 and alignment 0.5 put
    // the top at 60 * 0.5 + 40 = 70.
    const float top = (room.y - layout.Height()) * alignment.y + layout.Height();
    float baseLine = top - layout.font->Ascent() * layout.size;
    for (const TextLayout::Line& line : layout.lines) {
        // Kerning is held back from the free space: a line of 30 with kerning 2 in a room of 32
        // leaves 0 to share out, whatever the alignment.
        Vec2 pen = offset + Vec2((room.x - line.width - kerning) * alignment.x, baseLine);
        for (const ShapedGlyph& glyph : std::span(layout.glyphs).subspan(line.begin, line.end - line.begin)) {
            painter.Draw(glyph.id, layout.faces[glyph.face],
                         frame.rect.Min() + (pen + glyph.offset * layout.size) * frame.scale, lettering);
            pen.x += glyph.advance * layout.size;
        }
        baseLine -= layout.lineStep;
    }
}

}  // namespace Quillmarsh::inline Engine
