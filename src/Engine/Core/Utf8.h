#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8, and is cut, filtered and upper-cased by character. Bytes that form no character are dropped.
namespace Quillmarsh::inline Engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
/// The first `count` characters, or fewer where that would cut a character as the reader sees it: a letter from its
/// marks, or an emoji sequence or a flag in two.
std::string Prefix(std::string_view text, std::size_t count);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
/// Without white space at either end.
std::string Trim(std::string_view text);

char32_t Upper(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsLetter(char32_t character);
/// An accent, a vowel sign or another mark that is drawn with the letter before it.
bool IsMark(char32_t character);
bool IsSpace(char32_t character);

}  // namespace Quillmarsh::inline Engine::Utf8
