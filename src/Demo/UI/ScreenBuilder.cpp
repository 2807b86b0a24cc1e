/*
 * Makes the pieces of the demo's screens as child objects of the component handed in. Words come
 * in through Label or Tracked, which ask OnSolidGround whether a plain opaque picture lies behind
 * them and add a halo if none does, so a backdrop or button face needs its colour before words are
 * put on it. Buttons and inputs are put together from the smaller pieces, and Place then moves a
 * finished piece to its spot.
 */
#include "Demo/UI/ScreenBuilder.h"

#include "Demo/UI/DemoSafeArea.h"
#include "Demo/UI/Palette.h"
#include "Demo/UI/Sprites.h"

#include <fmt/core.h>

namespace Quillmarsh::Demo {
namespace {

using namespace Palette;

/// Darker than the beach at night, so that it never shows as a glow.
constexpr Color Dark{0.04f, 0.04f, 0.04f};
// Words inside an outline are judged by what lies behind it: its alpha is under the 0.9 that
// OnSolidGround asks for, and its picture has a sprite.
constexpr Color OutlineColor = Foam.WithAlpha(0.85f);
/// Inside an outline button, which would otherwise be lost on a white cloud.
constexpr Color Smoke = Dark.WithAlpha(0.38f);

/// The words are pale, and so are sand, foam and sky. Those that stand before the beach get a close, soft shadow,
/// and the thin ones also a patch of shade so wide that it is not seen as a shape.
constexpr TextShadow Halo{.color = Dark.WithAlpha(0.3f), .offset = {0, -0.5f}, .blur = 4};
constexpr TextHaze Haze{.color = Dark.WithAlpha(0.2f), .reach = 280};
/// The same, where the screen has no shade of its own.
constexpr TextShadow DeepHalo{.color = Dark.WithAlpha(0.6f), .offset = {0, -0.5f}, .blur = 4};
constexpr TextHaze DeepHaze{.color = Dark.WithAlpha(0.26f), .reach = 420};

// Climbs from the object through its parents until it meets a picture with no sprite and an alpha
// above 0.9. Siblings are not looked at. If the climb ends without such a picture, the words are
// taken to stand before the beach.
bool OnSolidGround(const SceneObject& object)
{
    const auto* picture = object.Get<Picture>();
    if (picture && !picture->sprite && picture->color.a > 0.9f) return true;
    return object.Parent() && OnSolidGround(*object.Parent());
}

template <class T, class... Args>
T& AddOnRect(const Component& parent, std::string name, Args&&... args)
{
    return UiRect::Create(parent.Object(), std::move(name)).Object().Add<T>(std::forward<Args>(args)...);
}

}  // namespace

// The tier's number is the index of the last bright dot: a tier of value 1 gives dots 0 and 1 an
// alpha of 0.9, and dots 2 and 3 one of 0.22. Empty places in the row are skipped.
void ScreenBuilder::ShowMarks(const MarkRow& marks, std::optional<Rarity::Tier> tier)
{
    for (int i = 0; i < MarkCount; ++i)
        if (marks[i])
            marks[i]->color = tier ? Foam.WithAlpha(i <= static_cast<int>(*tier) ? 0.9f : 0.22f) : Colors::Clear;
}

FontPtr ScreenBuilder::Load(std::string_view name)
{
    const FontPtr font = Font::Load(fmt::format("Fonts/{}", name));
    return font ? font : Font::BuiltIn();
}

UiRect& ScreenBuilder::Layer(const Component& parent, std::string name)
{
    return UiRect::Create(parent.Object(), std::move(name)).Stretch();
}

UiRect& ScreenBuilder::SafeLayer(const Component& parent, std::string name)
{
    UiRect& layer = Layer(parent, std::move(name));
    layer.Object().Add<DemoSafeArea>();
    return layer;
}

FadeGroup& ScreenBuilder::Group(const Component& piece)
{
    return piece.Object().Add<FadeGroup>();
}

FadeGroup& ScreenBuilder::HiddenGroup(const Component& piece)
{
    FadeGroup& group = Group(piece);
    group.alpha = 0;
    group.SetTakesInput(false);
    return group;
}

Text& ScreenBuilder::Label(const Component& parent, std::string name, std::string text, FontPtr font, int size,
                           Color color, Vec2 alignment)
{
    Text& label = AddOnRect<Text>(parent, std::move(name));
    label.text = std::move(text);
    label.font = std::move(font);
    label.size = size;
    label.color = color;
    label.alignment = alignment;
    // The test is made once, here. Recolouring the parent later leaves the shadows as they are.
    if (!OnSolidGround(parent.Object())) {
        label.shadows = {Halo};
        label.haze = Haze;
    }
    return label;
}

// Replaces the shadows that Label gave. The last new one copies the text's colour at this moment,
// so set the colour first, or the old ink stays behind the letters.
Text& ScreenBuilder::Shadowed(Text& text)
{
    // A second impression in the text's own ink gives its hairlines some weight.
    text.shadows = {DeepHalo, {.color = {0, 0, 0, 0.4f}, .offset = {1, -1}}, {.color = text.color, .offset = {0, 0}}};
    text.haze = DeepHaze;
    return text;
}

TrackedText& ScreenBuilder::Tracked(const Component& parent, std::string_view text, FontPtr font, int size, Color color,
                                    float tracking)
{
    auto& tracked = Layer(parent, "Tracked").Object().Add<TrackedText>();
    // Init comes before SetValue, because letters take their font, size and colour as they are
    // made.
    tracked.Init(std::move(font), size, color, tracking);
    if (!OnSolidGround(parent.Object())) tracked.SetShadows({Halo});
    tracked.SetValue(text);
    return tracked;
}

Picture& ScreenBuilder::Fill(const Component& parent, std::string name, Color colour, Vec2 min, Vec2 max)
{
    Picture& fill = AddOnRect<Picture>(parent, std::move(name), colour);
    fill.Area().Span(min, max);
    return fill;
}

Picture& ScreenBuilder::Backdrop(const Component& parent, std::string name, float brightness, float alpha)
{
    // With the default alpha of 0.988 and no sprite this counts as solid ground, so labels placed
    // on it get no halo. An alpha of 0.9 or less would bring the halos back.
    Picture& backdrop = Fill(parent, std::move(name), (Ink * brightness).WithAlpha(alpha));
    backdrop.hitTarget = true;
    return backdrop;
}

UiRect& ScreenBuilder::Shade(const Component& full, std::string name, Edge edge, float height, float alpha)
{
    const bool atTop = edge == Edge::Top;
    const SpritePtr gradient = atTop ? Sprites::Gradient(0, alpha) : Sprites::Gradient(alpha, 0);
    UiRect& strip = Place(AddOnRect<Picture>(full, std::move(name), Colors::White, gradient).Area(),
                          {atTop ? Anchor::TopCentre : Anchor::BottomCentre, {0, 0}, {0, height}});
    // Place has put both anchors at the centre, so they are spread only after it. The strip then
    // runs from the parent's left edge to its right, which is why its own width is given as 0.
    strip.anchorMin.x = 0;
    strip.anchorMax.x = 1;
    return strip;
}

ScreenBuilder::MarkRow ScreenBuilder::Marks(const Component& parent, Vec2 position)
{
    constexpr float Pitch = 16;
    const UiRect& row = Place(Layer(parent, "Rarity"), {Anchor::BottomCentre, position, {MarkCount * Pitch, 10}});
    MarkRow marks;
    for (int i = 0; i < MarkCount; ++i) {
        marks[i] = AddOnRect<Picture>(row, fmt::format("Mark{0}", i), Colors::Clear, Sprites::Dot());
        // The row is 4 * 16 = 64 wide, so the dots' centres fall at 8, 24, 40 and 56. They are
        // clear until ShowMarks colours them.
        marks[i]->Area().Place(Anchor::MiddleLeft, Anchor::Centre, {Pitch * (i + 0.5f), 0}, {8, 8});
    }
    return marks;
}

Button& ScreenBuilder::Clickable(Picture& face, std::function<void()> onClick)
{
    face.hitTarget = true;
    auto& button = face.Object().Add<Button>();
    button.OnClick.Listen(button, std::move(onClick));
    return button;
}

Button& ScreenBuilder::MakeButton(const Component& parent, std::string name, std::string_view text, Face face,
                                  std::function<void()> onClick) const
{
    const bool filled = face == Face::Filled;
    Picture& picture = filled ? AddOnRect<Picture>(parent, std::move(name), Foam)
                              : AddOnRect<Picture>(parent, std::move(name), OutlineColor, Sprites::Frame());
    Button& button = Clickable(picture, std::move(onClick));
    button.highlightedTint = {1, 1, 1, 0.9f};
    button.pressedTint = {0.8f, 0.8f, 0.8f, 1};
    // The inset of 2 leaves the frame's line uncovered. The smoke is made before the letters so
    // that it lies behind them.
    if (!filled) Fill(button, "Smoke", Smoke).Area().Stretch({2, 2, 2, 2});
    // The filled face is itself solid ground, so its ink letters get no halo. On an outline button
    // the search goes on to the button's parents.
    Tracked(button, text, _fellSC, 26, filled ? Ink : Foam, 0.12f);
    return button;
}

InputField& ScreenBuilder::MakeInput(const Component& parent, std::string name, std::string placeholder, int size,
                                     std::size_t limit) const
{
    constexpr Insets Padding{16, 4, 16, 4};
    Picture& frame = AddOnRect<Picture>(parent, std::move(name), OutlineColor, Sprites::Frame());
    frame.hitTarget = true;

    Text& line = Label(frame, "Text", "", _spectral, size, Foam, Anchor::MiddleLeft);
    line.Area().Stretch(Padding);
    // The hint has the typed line's padding and alignment, so it stands where the first typed
    // words will.
    Text& hint = Aside(frame, "Placeholder", std::move(placeholder), size - 4, Anchor::MiddleLeft);
    hint.color.a = 0.5f;
    hint.Area().Stretch(Padding);

    auto& field = frame.Object().Add<InputField>(line, hint);
    field.SetCharacterLimit(limit);
    return field;
}

void ScreenBuilder::Title(const Component& parent, std::string_view text) const
{
    // Tracked returns a piece that fills its parent. Place turns that into a box of 700 by 46,
    // with its top 26 below the parent's.
    Place(Tracked(parent, text, _fellSC, 35, Foam, 0.12f), {Anchor::TopCentre, {0, -26}, {700, 46}});
}

void ScreenBuilder::CloseButton(const Component& parent, std::function<void()> onClick) const
{
    Place(MakeButton(parent, "Close", "Close", Face::Outline, std::move(onClick)),
          {Anchor::TopRight, {-30, -22}, {152, 58}});
}

Text& ScreenBuilder::Aside(const Component& parent, std::string name, std::string text, int size, Vec2 alignment) const
{
    return Label(parent, std::move(name), std::move(text), _spectralItalic, size, FoamDim, alignment);
}

}  // namespace Quillmarsh::Demo
