#pragma once

#include <string_view>
#include <vector>

/// Where a text may be cut, by ICU's rules for every script. A place is a gap between characters (code points), from
/// 0 before the first to the length after the last.
namespace Quillmarsh::inline Engine {

/// The places between whole characters as a reader sees them, 0 and the length among them, in order: a letter stays
/// with its marks, and an emoji sequence, a flag or a skin tone is one character.
std::vector<int> CharacterBoundaries(std::u32string_view characters);

/// How many characters the longest start of `characters` holds that is made of whole ones and has at most `count`.
std::size_t WholeCharactersWithin(std::u32string_view characters, std::size_t count);

/// Where a line may break, by the rules of every script, including those written without spaces: the result is
/// true at each character before which a line may begin. Spaces stay at the end of the line before.
std::vector<bool> LineBreaks(std::u32string_view characters);

}  // namespace Quillmarsh::inline Engine
