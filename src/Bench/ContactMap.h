#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Image.h"
#include "Engine/Render/Resources.h"

namespace Quillmarsh::Bench {

/// How much of the sky the things that lie on a piece of ground hide from it, from 0 to 1.
class ContactMap {
public:
    ContactMap(const Rect& ground, int side) : _ground(ground), _shade(side, side) {}

    /// Adds a point of something's surface. The higher it is, the wider and fainter is its shade.
    void Shade(Vec2 point, float metresUp);
    /// With a clear rim, which is what the ground beyond it reads.
    TexturePtr AsTexture() const;

private:
    Rect _ground;
    Image _shade;
};

}  // namespace Quillmarsh::Bench
