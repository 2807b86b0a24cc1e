#pragma once

#include "Engine/Canvas/Font.h"

namespace Quillmarsh::inline Engine {

/// The system's installed fonts, for the characters that a packaged font lacks. Main thread only.
///
/// A character is drawn by the first face that `SystemFonts` offers for the packaged font's kind; one that the face
/// before drew for the same script keeps drawing it. Each face is loaded once, and which face draws which character is
/// remembered, so that a text set before asks the system nothing; past 65,536 characters, all are forgotten.
///
///     const FontPtr greek = FontFallback::For(spectral->Kind(), U'γ', HB_SCRIPT_GREEK, nullptr);
namespace FontFallback {

/// Null when no installed font has the character. `language` (BCP 47, or none) chooses among the regional forms of
/// Chinese characters.
FontPtr For(const FontKind& kind, char32_t character, std::uint32_t script, const char* language);

}  // namespace FontFallback
}  // namespace Quillmarsh::inline Engine
