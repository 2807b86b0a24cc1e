/*
 * Lays out a string as a row of single-letter text objects, with a RowLayout putting the gaps
 * between them. Init must come first and once, since it adds the layout and sets the font that
 * AddLetter reads. The colour and shadows are stored as well as applied, so letters made by a
 * later SetValue look the same.
 */
#include "Demo/UI/TrackedText.h"

#include "Engine/Canvas/RowLayout.h"
#include "Engine/Core/Utf8.h"

namespace Quillmarsh::Demo {

void TrackedText::Init(FontPtr font, int size, Color color, float tracking)
{
    _font = std::move(font);
    _size = size;
    _color = color;
    Object().Add<RowLayout>().spacing = size * tracking;
}

void TrackedText::SetValue(std::string_view text)
{
    // The stored text starts out empty, so setting an empty text first does nothing. It is kept
    // whole, even when only a prefix of it becomes letters.
    if (text == _text) return;
    _text = text;
    Object().GetOrAdd<UiRect>().DestroyChildren();

    const std::u32string letters = Utf8::Decode(Utf8::Prefix(text, MaxLetters));
    for (std::size_t i = 0; i < letters.size(); ++i)
        AddLetter(letters[i], i + 1 < letters.size() ? std::optional(letters[i + 1]) : std::nullopt);
}

void TrackedText::SetColor(Color color)
{
    _color = color;
    Object().ForEachInChildren<Text>([color](Text& letter) { letter.color = color; });
}

void TrackedText::SetShadows(std::vector<TextShadow> shadows)
{
    _shadows = std::move(shadows);
    Object().ForEachInChildren<Text>([this](Text& letter) { letter.shadows = _shadows; });
}

void TrackedText::AddLetter(char32_t character, std::optional<char32_t> next)
{
    constexpr char32_t NoBreakSpace = U'\u00a0';
    Text& letter = UiRect::Create(Object(), "g").Object().Add<Text>();
    letter.text = Utf8::Encode(std::u32string{character == U' ' ? NoBreakSpace : character});
    letter.font = _font;
    letter.size = _size;
    letter.color = _color;
    letter.alignment = Anchor::Centre;
    letter.shadows = _shadows;
    // The pair is looked up with the plain space, not the no-break one that is shown. The last
    // letter has no partner and keeps its default kerning.
    if (next) letter.kerning = _font->Kerning(character, *next) * _size;
}

}  // namespace Quillmarsh::Demo
