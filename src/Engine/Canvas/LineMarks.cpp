/*
 * Covers stretches of a line with pictures that are made once and used again. Show places one for
 * each stretch and counts them in _shown; SetEnabled then lights only those, so pieces left from a
 * longer selection stay hidden until needed.
 */
#include "Engine/Canvas/LineMarks.h"

#include "Engine/Canvas/Picture.h"
#include "Engine/Canvas/Text.h"

namespace Quillmarsh::inline Engine {

Picture& LineMarks::Mark(Text& label, std::string name, Color color)
{
    auto& mark = UiRect::Create(label.Object(), std::move(name)).Object().Add<Picture>(color);
    mark.SetEnabled(false);
    return mark;
}

LineMarks::LineMarks(Text& label, std::string name, Color color) : _label(label), _name(std::move(name)), _color(color)
{}

void LineMarks::Show(std::span<const TextLayout::Stretch> stretches, float scroll, float room, const Band& band)
{
    if (!_label) return;
    _shown = 0;
    for (const TextLayout::Stretch& stretch : stretches) {
        // With a scroll of 100 and a room of 120, a stretch from 180 to 260 becomes 80 to 120; one
        // wholly outside shrinks to no width at the edge.
        const float left = Clamp(stretch.left - scroll, 0, room);
        const float right = Clamp(stretch.right - scroll, 0, room);
        Ref<Picture>& piece = _shown < _pieces.size() ? _pieces[_shown] : _pieces.emplace_back();
        if (!piece) piece = Mark(*_label, _name, _color);
        ++_shown;
        piece->Area().Place(Anchor::MiddleLeft, band.pivot, {left, band.y}, {right - left, band.height});
    }
    // Pieces made just now start hidden, and the count may have changed, so the current state is
    // applied again.
    SetEnabled(_enabled);
}

void LineMarks::SetEnabled(bool enabled)
{
    _enabled = enabled;
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        if (_pieces[i]) _pieces[i]->SetEnabled(enabled && i < _shown);
}

}  // namespace Quillmarsh::inline Engine
