#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Core/Image.h"

namespace Quillmarsh::inline Engine {

/// A small image in gamma space for a canvas to show, smoothly filtered and clamped at its edges.
struct Sprite {
    Image image;
    /// Above 0 it is a nine-slice: so many texels along each side keep their size, at one to the unit.
    int border = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Fills its rect with a sprite, or without one with its plain colour.
class Picture : public Graphic {
public:
    SpritePtr sprite;

    explicit Picture(Color fill = Colors::White, SpritePtr shown = nullptr) : sprite(std::move(shown)) { color = fill; }

    void Paint(Painter& painter, const UiFrame& frame, float alpha) const override;
};

}  // namespace Quillmarsh::inline Engine
