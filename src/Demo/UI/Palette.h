#pragma once

#include "Engine/Core/Color.h"

/// The colours of the screens.
namespace Quillmarsh::Demo::Palette {

inline constexpr Color Foam{0.969f, 0.949f, 0.902f};     ///< Main text, buttons and marks.
inline constexpr Color FoamDim{0.922f, 0.867f, 0.761f};  ///< Secondary text.
inline constexpr Color Ink{0.227f, 0.18f, 0.141f};       ///< Labels on filled buttons; darkened, the backdrops.
inline constexpr Color Shadow{0.157f, 0.118f, 0.086f};   ///< What darkens the beach behind words.
inline constexpr Color Wood{0.4f, 0.27f, 0.17f};         ///< The box in a layout's diagram...
inline constexpr Color Lining{0.8f, 0.73f, 0.6f};        ///< ...and its compartments.

}  // namespace Quillmarsh::Demo::Palette
