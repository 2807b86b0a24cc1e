/*
 * Multiplies a picture's colour, tint and the given alpha, then draws its sprite or, without one,
 * fills the frame plainly.
 */
#include "Engine/Canvas/Picture.h"

#include "Engine/Canvas/Painter.h"

namespace Quillmarsh::inline Engine {

void Picture::Paint(Painter& painter, const UiFrame& frame, float alpha) const
{
    const Color shown = color * tint * Colors::White.WithAlpha(alpha);
    if (sprite)
        painter.Draw(sprite, frame, shown);
    else
        painter.Fill(frame.rect, shown);
}

}  // namespace Quillmarsh::inline Engine
