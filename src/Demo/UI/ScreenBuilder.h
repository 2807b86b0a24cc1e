#pragma once

#include "Demo/Collection/Rarity.h"
#include "Demo/UI/TrackedText.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/FadeGroup.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/Picture.h"

namespace Quillmarsh::Demo {

/// The fonts, and the pieces that every screen is made of. Each piece is a new child of `parent`, in canvas units
/// of a screen 740 high.
class ScreenBuilder {
public:
    static constexpr int MarkCount = 4;
    using MarkRow = std::array<Ref<Picture>, MarkCount>;

    /// A place for a rect whose pivot is the same point of itself as its anchor is of the parent.
    struct Spot {
        Vec2 anchor;
        Vec2 position;
        Vec2 size;
    };

    enum class Face { Outline, Filled };
    enum class Edge { Bottom, Top };

    /// The packaged "Fonts/" + name, or the built-in font.
    static FontPtr Load(std::string_view name);

    template <std::derived_from<Component> Piece>
    static Piece& Place(Piece& piece, const Spot& spot)
    {
        piece.Object().template GetOrAdd<UiRect>().Place(spot.anchor, spot.anchor, spot.position, spot.size);
        return piece;
    }

    /// A rect that fills its parent.
    static UiRect& Layer(const Component& parent, std::string name);
    /// A rect that keeps to the screen's safe area; `parent` covers the whole screen.
    static UiRect& SafeLayer(const Component& parent, std::string name);
    static FadeGroup& Group(const Component& piece);
    /// A group that is not shown and takes no input.
    static FadeGroup& HiddenGroup(const Component& piece);

    static Text& Label(const Component& parent, std::string name, std::string text, FontPtr font, int size, Color color,
                       Vec2 alignment);
    /// Gives a text a drop shadow, and what else it needs to be read straight over the beach.
    static Text& Shadowed(Text& text);
    static TrackedText& Tracked(const Component& parent, std::string_view text, FontPtr font, int size, Color color,
                                float tracking);
    static Picture& Fill(const Component& parent, std::string name, Color colour, Vec2 min = Anchor::BottomLeft,
                         Vec2 max = Anchor::TopRight);
    /// A layer of darkened ink that catches the pointer. By default it is all but opaque: a twentieth of the light of
    /// a sunlit shell would still be bright enough to crowd the words.
    static Picture& Backdrop(const Component& parent, std::string name, float brightness = 0.6f, float alpha = 0.988f);
    /// A strip across the screen that is darkest at the edge.
    static UiRect& Shade(const Component& full, std::string name, Edge edge, float height, float alpha);
    /// A row of rarity dots above the middle of the parent's foot.
    static MarkRow Marks(const Component& parent, Vec2 position);
    /// Lights one dot for a common find and all for a very rare one; without a tier the row is invisible.
    static void ShowMarks(const MarkRow& marks, std::optional<Rarity::Tier> tier);

    /// Makes a picture a button.
    static Button& Clickable(Picture& face, std::function<void()> onClick);
    Button& MakeButton(const Component& parent, std::string name, std::string_view text, Face face,
                       std::function<void()> onClick) const;
    InputField& MakeInput(const Component& parent, std::string name, std::string placeholder, int size,
                          std::size_t limit) const;
    /// A screen's name, at the top.
    void Title(const Component& parent, std::string_view text) const;
    /// "Close", in the top right corner.
    void CloseButton(const Component& parent, std::function<void()> onClick) const;
    /// Secondary words, in italics.
    Text& Aside(const Component& parent, std::string name, std::string text, int size, Vec2 alignment) const;

protected:
    FontPtr _fellSC = Load("FellSC");
    FontPtr _fellItalic = Load("FellItalic");
    FontPtr _spectral = Load("Spectral");
    FontPtr _spectralLight = Load("SpectralLight");
    FontPtr _spectralItalic = Load("SpectralLightItalic");
};

}  // namespace Quillmarsh::Demo
