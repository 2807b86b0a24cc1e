#pragma once

#include "Engine/Core/Files.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace Quillmarsh::inline Engine {

/// What a face looks like, as far as choosing another to stand in for it goes.
struct FontKind {
    bool serif = true;
    bool italic = false;
    int weight = 400;  ///< 400 is regular, 700 bold.

    friend auto operator<=>(const FontKind&, const FontKind&) = default;
};

/// The fonts installed on the system, for the letters that the game's own lack. On a desktop fontconfig knows them,
/// as it was set up when this run first asked. Main thread only.
///
/// fontconfig ranks all its faces once for each kind and language, and each character is answered from that ranking
/// and the characters that each face has; one that no face has is told at once, from all that any of them can draw.
///
///     for (const SystemFonts::Face& face : SystemFonts::Having({.italic = true}, U'γ', nullptr)) ...
namespace SystemFonts {

/// One face of a font file.
struct Face {
    Path file;
    int index = 0;  ///< In a collection; its upper half names an instance of a variable font, counted from 1.
};

/// The faces that have the character and draw it in outline, not in colour, the likeliest to suit a text of the kind
/// first. `language` (BCP 47, or none) chooses among the regional forms of Chinese characters.
std::vector<Face> Having(const FontKind& kind, char32_t character, const char* language);

/// How many times the system has been asked for a character in this run.
std::int64_t Questions();
/// How many times fontconfig has ranked all its faces in this run: once for each kind and language asked for.
std::int64_t Rankings();

}  // namespace SystemFonts
}  // namespace Quillmarsh::inline Engine
