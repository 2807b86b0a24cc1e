#pragma once

#include "Engine/Canvas/Picture.h"

/// The few pictures of the screens, drawn in code.
namespace Quillmarsh::Demo::Sprites {

/// A shade that eases from one alpha at its foot to another at its top.
SpritePtr Gradient(float bottom, float top);
/// A shade that is darkest in the middle, where the start card's words stand.
SpritePtr Vignette();
/// A white wave line whose swing dies down to the right, at twice the size at which it is shown.
SpritePtr TideCurve();
/// A white outline, as a nine-slice. Made once.
const SpritePtr& Frame();
/// A white disc. Made once.
const SpritePtr& Dot();

}  // namespace Quillmarsh::Demo::Sprites
