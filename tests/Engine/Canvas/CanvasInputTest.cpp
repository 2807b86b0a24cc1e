/*
 * Checks the layout of canvas rectangles, which target the pointer meets, and the editing of text
 * in an InputField. The editing tests feed key, text and composition events, step a frame, and
 * then read the label, the caret, the selection or the values reported by OnEndEdit. Three orders
 * matter in them: that of the characters in the text, that in which they are drawn, which differs
 * for Hebrew and Arabic, and that of the code points inside one visible character. Caret positions
 * come from the label's layout in canvas units and are doubled to compare with the screen.
 */
#include "CanvasFixture.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/FadeGroup.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Core/TextBreaks.h"
#include "Engine/Platform/Device.h"

namespace Quillmarsh::Testing {
namespace {

using InputEvents::Key;
using Typed = InputEvents::Text;
using Composed = InputEvents::Composition;

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, RectsFollowAnchorsInsetsAndScale)
{
    // The anchors span the right half, units 80 to 160. The insets take 10 from the left, 5 from
    // below, 20 from the right and 15 from the top, which leaves 50 x 70 units at (90, 5), or 100
    // x 140 pixels at (180, 10).
    UiRect& half = UiRect::Create(canvas.Object(), "half").Span({0.5f, 0}, {1, 1}, {10, 5, 20, 15});
    UiRect& corner = UiRect::Create(half.Object(), "corner").Place({1, 1}, {1, 1}, {-4, -2}, {20, 10});
    EXPECT_EQ(half.OnScreen(), (Rect{180, 10, 100, 140}));
    EXPECT_EQ(corner.OnScreen(), (Rect{232, 126, 40, 20}));
    // Local points are measured from the rectangle's middle, here the pixel (230, 80). The point
    // is 10 right of it and 20 below, which is 5 and -10 in units.
    EXPECT_EQ(half.ScreenToLocal({240, 60}), Vec2(5, -10));

    // The rectangle shrinks about its middle, which stays at (230, 80). The corner follows its
    // parent's edge inwards and is halved as well.
    half.scale = 0.5f;
    EXPECT_EQ(corner.OnScreen(), (Rect{231, 103, 20, 10}));

    // At a scale of 2 the canvas would be 160 units wide. To reach 640 the scale falls to 0.5, and
    // the height grows with it to 360.
    canvas.scaling->minimumWidth = 640;
    EXPECT_EQ(canvas.Whole().rect.Size(), Vec2(640, 360));
}

using CanvasPointer = CanvasFixture;

TEST_F(CanvasPointer, MeetsTheTopmostTargetThatTakesInput)
{
    // This one comes first and would lie under its later siblings. Its own canvas, with a sorting
    // order, lifts it above them.
    Picture& sorted = PutTarget(canvas, {0, 0, 10, 10});
    sorted.Object().Add<Canvas>().sortingOrder = 50;
    Picture& under = PutTarget(canvas, {0, 0, 100, 50});
    UiRect& screen = UiRect::Create(canvas.Object(), "screen").Stretch();
    auto& group = screen.Object().Add<FadeGroup>();
    Picture& over = PutTarget(screen, {50, 0, 100, 50});
    // The last picture covers the whole canvas but is no hit target, so it must not catch any of
    // the points below.
    Put<Picture>(canvas, {0, 0, 160, 90});

    // The points are in pixels. (150, 10) is the unit (75, 5), where both pictures lie, and (150,
    // 110) is at a height of 55, above both.
    EXPECT_EQ(Canvas::HitTest({10, 10}), &sorted);
    EXPECT_EQ(Canvas::HitTest({50, 10}), &under);
    EXPECT_EQ(Canvas::HitTest({150, 10}), &over);
    EXPECT_EQ(Canvas::HitTest({150, 110}), nullptr);

    group.alpha = 0;
    EXPECT_EQ(Canvas::HitTest({150, 10}), &over) << "a screen takes input from the start of its fade";
    group.blocksInput = false;
    EXPECT_EQ(Canvas::HitTest({150, 10}), &under);
    under.Object().SetActive(false);
    EXPECT_EQ(Canvas::HitTest({150, 10}), nullptr);
}

TEST_F(CanvasPointer, ClicksAButtonOnlyByPressAndReleaseOnIt)
{
    auto& button = PutTarget(canvas, {10, 10, 40, 20}).Object().Add<Button>();
    auto& group = canvas.Object().Add<FadeGroup>();
    int clicks = 0;
    button.OnClick.Listen(button, [&] { ++clicks; });
    // In units these are (20, 20), inside the button, and (100, 20), outside it.
    constexpr Vec2 On{40, 40}, Off{200, 40};

    // Leaving before the release, entering after the press and a group that is not interactable
    // each make no click.
    Drag(On, Off);
    Drag(Off, On);
    group.interactable = false;
    Tap(On);
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    // This listener destroys the button while its click is still being reported. The counting
    // listener has its one click, and the second tap finds nothing to press.
    button.OnClick.Listen(button, [&] { canvas.Area().DestroyChildren(); });
    Tap(On);
    Tap(On);
    EXPECT_EQ(clicks, 1);
}

class InputFieldTest : public CanvasFixture {
protected:
    InputFieldTest()
    {
        label.alignment = Anchor::MiddleLeft;
        field.OnEndEdit.Listen(field, [this](const std::string& value) { ended.push_back(value); });
        Step();
    }

    // This body runs before `ended` is destroyed, so a listener called by the loss of focus can
    // still write to it.
    ~InputFieldTest() override { CanvasInput::Focus(nullptr); }

    // The events are fed together and handled in one frame, in their order.
    void Send(const std::vector<InputEvents::Any>& events)
    {
        for (const InputEvents::Any& event : events)
            Input::Feed(event);
        Step();
    }

    // The pixel point in front of a character, at a height inside the frame. It holds while the
    // frame stands at the canvas corner and the label is not scrolled.
    Vec2 GapBefore(int character) const { return {2 * label.Layout().CaretAt(character), 20}; }
    Rect OnScreen(std::string_view mark) const { return frame.Object().FindBelow(mark)->Get<UiRect>()->OnScreen(); }
    /// The pieces of the selection that are shown, from the left.
    std::vector<Rect> Selected() const
    {
        std::vector<Rect> pieces;
        frame.Object().ForEachInChildren<Picture>([&](const Picture& piece) {
            // Pieces that are switched off are left out, since they show nothing.
            if (piece.Enabled() && piece.Object().name == "Selection") pieces.push_back(piece.Area().OnScreen());
        });
        std::ranges::sort(pieces, {}, &Rect::x);
        return pieces;
    }

    Picture& frame = PutTarget(canvas, {0, 0, 100, 30});
    Text& label = Put<Text>(frame, {0, 0, 100, 30});
    Text& placeholder = Put<Text>(frame, {0, 0, 100, 30});
    // The members are built in the order written, so the label and the placeholder must stand
    // above the field that takes them.
    InputField& field = frame.Object().Add<InputField>(label, placeholder);
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsByCharacter)
{
    // Each case starts from "Björ" with the caret at the end, and a true beside a key extends the
    // selection. Tab, line break and the broken byte are dropped from the long input, and the
    // limit of 6 then leaves room for "12". That literal is in two parts because "\xff2345" would
    // be read as one long escape.
    const std::pair<std::vector<InputEvents::Any>, std::string> cases[] = {
        {{Key{EditKey::Backspace}, Key{EditKey::Backspace}}, "Bj"},
        {{Key{EditKey::Home}, Key{EditKey::Backspace}, Key{EditKey::Delete}}, "jör"},
        {{Key{EditKey::Left}, Typed{"ß"}}, "Bjößr"},
        {{Key{EditKey::Left, true}, Key{EditKey::Left, true}, Typed{"x"}}, "Bjx"},
        {{Key{EditKey::SelectAll}, Key{EditKey::Left}, Key{EditKey::Right}, Typed{"."}}, "B.jör"},
        {{Key{EditKey::Left, true}, Key{EditKey::Cut}, Key{EditKey::Home}, Key{EditKey::Paste}}, "rBjö"},
        {{Typed{"\t1\n\xff"
                "2345"}},
         "Björ12"},
        {{Key{EditKey::SelectAll}, Typed{"!"}}, "Björ"},
        {{Typed{"n"}, Key{EditKey::Escape}, Typed{"n"}}, "Björ"},
    };
    field.SetCharacterLimit(6);
    // A refused "!" must not delete the selection that it was typed over, so the text stays whole.
    field.SetFilter([](char32_t typed) { return typed == U'!' ? std::nullopt : std::optional(typed); });
    for (const auto& [events, value] : cases) {
        field.SetValue("Björ");
        field.BeginEditing();
        Send(events);
        Send({Key{EditKey::Enter}});
        // The list is emptied for the next case. One value also means that Escape ended the
        // editing once, and the Enter after it reported nothing more.
        EXPECT_EQ(std::exchange(ended, {}), std::vector{value});
        EXPECT_EQ(label.text, value);
    }
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretSelectsAndEndsTheEditing)
{
    // Without the focus typing goes nowhere, so the placeholder still shows.
    Send({Typed{"nobody listens"}});
    EXPECT_TRUE(placeholder.Enabled());
    field.SetValue("sea glass");
    EXPECT_FALSE(placeholder.Enabled());

    Tap(GapBefore(3));
    EXPECT_TRUE(Input::Typing());
    Send({Typed{"s"}});
    // The text is now "seas glass". Dragging from its end back to 5 selects "glass", which the
    // paste replaces. The tap after that lands outside the 200 x 60 pixel frame and so ends the
    // editing.
    Drag(GapBefore(10), GapBefore(5));
    Device::SetClipboard("foam");
    Send({Key{EditKey::Paste}});
    Tap({300, 150});
    EXPECT_EQ(ended, std::vector<std::string>{"seas foam"});
    EXPECT_FALSE(Input::Typing());
}

TEST_F(InputFieldTest, KeepsTheCaretOfALongLineInView)
{
    field.BeginEditing();
    Send({Typed{"a line far too long for its field"}});
    // The field is 100 units wide, so 200 is its right edge, where the caret stays while the line
    // runs out to the left.
    EXPECT_NEAR(frame.Object().FindBelow("Caret")->Get<UiRect>()->OnScreen().Centre().x, 200, 0.01f);
    Send({Key{EditKey::Home}});
    EXPECT_EQ(label.scroll, 0);
}

TEST_F(InputFieldTest, TheCaretStandsWhereTheNextLetterAppears)
{
    // Measured in a box of 1000 units, so the field's own width and scroll play no part. The
    // factor 2 turns units into pixels.
    const auto widthOf = [&](std::string_view text) { return 2 * TextLayout::Of(text, label, {1000, 30}).Extent().x; };
    field.BeginEditing();
    Send({Typed{"أحمد"}});
    EXPECT_NEAR(OnScreen("Caret").Centre().x, 0, 0.01f) << "after the last letter, at the name's left end";
    Send({Key{EditKey::Home}});
    EXPECT_NEAR(OnScreen("Caret").Centre().x, widthOf("أحمد"), 0.01f) << "before the first, at its right";
    Send({Key{EditKey::SelectAll}});
    ASSERT_EQ(Selected().size(), 1u) << "the whole name, as one piece";
    EXPECT_NEAR(Selected()[0].x, 0, 0.01f);
    EXPECT_NEAR(Selected()[0].Max().x, widthOf("أحمد"), 0.01f);

    Send({Key{EditKey::SelectAll}, Typed{"שלום "}});
    EXPECT_NEAR(OnScreen("Caret").Centre().x, 0, 0.01f) << "after the space, which stands at the left";
    // In Hebrew the Right key goes back in the text. The caret passes the space, so it moves right
    // by the width of that space.
    Send({Key{EditKey::Right}});
    EXPECT_NEAR(OnScreen("Caret").Centre().x, widthOf("שלום ") - widthOf("שלום"), 0.01f) << "before it, at its right";

    Send({Key{EditKey::SelectAll}, Typed{"Sam أحمد"}});
    // The line runs left to right and the Arabic word inside it right to left, so the end of the
    // text is drawn in the middle of the line.
    EXPECT_NEAR(OnScreen("Caret").Centre().x, widthOf("Sam "), 0.01f) << "at the left edge of the Arabic word";

    // "m", the space and the Arabic word's first letter, which stands at the right end of the line.
    Send({Key{EditKey::Home}, Key{EditKey::Right}, Key{EditKey::Right}, Key{EditKey::Right, true},
          Key{EditKey::Right, true}, Key{EditKey::Right, true}});
    const std::vector<Rect> selected = Selected();
    // The three characters follow each other in the text but not on the screen, so the selection
    // needs two pieces with a gap between.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_NEAR(selected[0].x, widthOf("Sa"), 0.01f);
    EXPECT_NEAR(selected[0].Max().x, widthOf("Sam "), 0.01f);
    EXPECT_NEAR(selected[1].Max().x, widthOf("Sam أحمد"), 0.01f);
    EXPECT_LT(selected[1].x, selected[1].Max().x);
}

TEST_F(InputFieldTest, TheArrowKeysMoveAcrossTheLineAsDrawnAndEveryStepIsAWholeCharacter)
{
    const Key left{EditKey::Left}, right{EditKey::Right}, shiftLeft{EditKey::Left, true},
        shiftRight{EditKey::Right, true}, home{EditKey::Home}, all{EditKey::SelectAll};
    const Typed x{"X"};
    // Three people joined by two zero-width joiners: five code points, but one character to the
    // reader.
    const std::string family = "\U0001f468\u200d\U0001f469\u200d\U0001f467";
    // The limit below is 24 code points, so one place is left after these 23. The family needs
    // five and the accented "e" two, and neither may be cut, so nothing is added. From "m" and the
    // family, the "m" alone fits.
    const std::string letters(23, 'n');
    struct Case {
        std::string typed;
        std::vector<InputEvents::Any> events;
        std::string value;
    };
    // Typing leaves the caret at the end of the text, which is the left end of a Hebrew line. Two
    // steps right therefore pass the last two letters, and the X lands after the second. Delete
    // takes a letter with its accent, whereas Backspace takes the vowel sign alone. An emoji built
    // of several code points goes as a whole.
    const Case cases[] = {
        {"שלום", {right, right, x}, "שלXום"},
        {"שלום", {left, x}, "שלוםX"},  // the end of the line stands at its left already
        {"שלום", {shiftRight, shiftRight, x}, "שלX"},
        {"שלום", {all, left, x}, "שלוםX"},  // the end of the selection on that side
        {"שלום", {all, right, x}, "Xשלום"},
        {"Sam أحمد", {home, right, right, right, right, right, x}, "Sam أحمXد"},
        {"Sam أحمد", {left, x}, "SamX أحمد"},  // past the space's end, which stands at the same point
        {"Sam أحمد", {home, right, right, right, shiftRight, shiftRight, shiftRight, x}, "SamXمد"},
        {"Sam أحمد", {shiftLeft, x}, "SamX"},
        {"Jose\u0301", {left, Key{EditKey::Delete}}, "Jos"},
        {"a" + family, {Key{EditKey::Backspace}}, "a"},
        {"a\U0001f1ec\U0001f1f7b", {left, left, x}, "aX\U0001f1ec\U0001f1f7b"},
        {"\U0001f44d\U0001f3fd", {left, x}, "X\U0001f44d\U0001f3fd"},  // a skin tone stays with its hand
        {"ש\u05b8", {Key{EditKey::Backspace}}, "ש"},                   // a wrong vowel sign goes alone
        {"\U0001f44d\U0001f3fd", {Key{EditKey::Backspace}}, ""},
        {letters, {Key{EditKey::Paste}}, letters},  // the family
        {letters, {Typed{family}}, letters},
        {letters, {Typed{"e\u0301"}}, letters},
        {letters, {Typed{"m" + family}}, letters + "m"},
    };
    field.SetCharacterLimit(24);
    Device::SetClipboard(family);
    for (const auto& [typed, events, value] : cases) {
        field.SetValue("");
        field.BeginEditing();
        // The text is typed and not set, so the caret reaches its place as it would for a user. A
        // frame passes before the keys move it.
        Send({Typed{typed}});
        Send(events);
        Send({Key{EditKey::Enter}});
        EXPECT_EQ(std::exchange(ended, {}), std::vector{value}) << typed;
    }

    // A tap inside the family puts the caret before it or after it.
    field.SetValue("a" + family);
    // Place 3 falls among the family's code points, where no caret may stand.
    Tap(GapBefore(3));
    Send({x, Key{EditKey::Enter}});
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0] == "aX" + family || ended[0] == "a" + family + "X") << ended[0];
}

TEST_F(InputFieldTest, ALineTooLongForTheFieldShowsItsStartUnlessItIsBeingEdited)
{
    const std::string hebrew = "שמואל יוסף עגנון מבוטשאט";
    const float room = label.Area().Frame().LocalSize().x;
    field.SetValue(hebrew);
    Step();
    const TextLayout& layout = label.Layout();
    // If the line fitted, there would be nothing to scroll and the checks below would show
    // nothing.
    ASSERT_GT(layout.Extent().x, room);
    const float scroll = label.scroll.value_or(0);
    EXPECT_NEAR(layout.CaretAt(0) - scroll, room, 0.01f) << "the first letter, at the right, ends where the room does";
    EXPECT_GT(layout.CaretAt(1) - scroll, 0) << "and stands whole";

    field.BeginEditing();
    Step();
    EXPECT_NEAR(OnScreen("Caret").Centre().x, 0, 0.01f) << "the caret, at the end, in view";
    Send({Key{EditKey::Enter}});
    // Ending the edit must bring back the very scroll from before it. While editing, the caret at
    // the far end was kept in view.
    EXPECT_EQ(label.scroll, scroll);

    field.SetValue("a line far too long for its field");
    Step();
    EXPECT_EQ(label.scroll, 0);
}

TEST_F(InputFieldTest, ShowsWhatAnInputMethodComposesInPlaceOfTheSelectionUntilItIsCommitted)
{
    struct Case {
        std::vector<InputEvents::Any> events;
        std::string shown;
        std::string value;  ///< When the editing has ended.
    };
    // The events meet "ガラス", still being composed over the selected "glass". Committed text takes
    // the place of both, and an empty composition brings "glass" back. While something is
    // composed, Backspace and Escape leave the field alone. Once the composition is empty, Escape
    // acts on the field again and undoes even the committed "ガ".
    const Case cases[] = {
        {{Typed{"硝子"}}, "a 硝子 box", "a 硝子 box"},
        {{Composed{"ガ", 1}, Typed{"ガ"}}, "a ガ box", "a ガ box"},
        {{Composed{"", 0}}, "a glass box", "a glass box"},
        {{Typed{"ガ"}, Composed{"ラ", 1}, Composed{"", 0}, Key{EditKey::Escape}}, "a glass box", "a glass box"},
        {{Key{EditKey::Backspace}, Key{EditKey::Escape}}, "a ガラス box", "a glass box"},  // the method's keys
        {{}, "a ガラス box", "a glass box"},
    };
    for (const auto& [events, shown, value] : cases) {
        field.SetValue("a glass box");
        field.BeginEditing();
        // Two steps from the start and five with the selection held mark "glass", characters 2 to
        // 7. The composition's own caret stands after its first letter.
        Send({Key{EditKey::Home}, Key{EditKey::Right}, Key{EditKey::Right}, Key{EditKey::Right, true},
              Key{EditKey::Right, true}, Key{EditKey::Right, true}, Key{EditKey::Right, true},
              Key{EditKey::Right, true}, Composed{"ガラス", 1}});
        EXPECT_EQ(label.text, "a ガラス box");
        // The label shows the composition already, but the value does not change until it is
        // committed.
        EXPECT_EQ(field.Value(), "a glass box");
        // The composition starts at 2 and its caret is 1 further on, hence 3. The underline runs
        // below its three letters, from 2 to 5.
        EXPECT_NEAR(OnScreen("Caret").Centre().x, GapBefore(3).x, 0.01f);
        EXPECT_NEAR(OnScreen("Underline").x, GapBefore(2).x, 0.01f);
        EXPECT_NEAR(OnScreen("Underline").Max().x, GapBefore(5).x, 0.01f);

        Send(events);
        EXPECT_EQ(label.text, shown);
        Step();
        EXPECT_EQ(frame.Object().FindBelow("Underline")->Get<Picture>()->Enabled(), shown == "a ガラス box");
        // A press outside ends the editing. What was still being composed is given up and the
        // selected text is kept.
        Tap({300, 150});
        EXPECT_EQ(std::exchange(ended, {}), std::vector{value});
        EXPECT_EQ(label.text, value);
    }
}

TEST_F(InputFieldTest, APressWhileAMethodComposesFindsItsPlaceInTheLineWithoutWhatWasComposed)
{
    field.SetValue("sea glass");
    field.BeginEditing();
    Send({Key{EditKey::Home}, Key{EditKey::Right}, Composed{"かい", 2}});
    const Vec2 point = GapBefore(3);  // after the composition, which is wider than what stands there once it is gone
    Tap(point);
    const TextLayout plain = TextLayout::Of("sea glass", label, {1000, 30});
    // The place is worked out in the line without the composition, where the same point lies
    // further along the text.
    const int nearest = plain.CharacterAt(point.x / 2, CharacterBoundaries(U"sea glass"));
    // Were the nearest place 3 as well, the test could not tell the two lines apart.
    ASSERT_NE(nearest, 3);
    EXPECT_EQ(label.text, "sea glass");
    EXPECT_NEAR(OnScreen("Caret").Centre().x, 2 * plain.CaretAt(nearest), 0.01f);
}

TEST_F(InputFieldTest, TellsTheSystemWhereItsCaretStands)
{
    field.BeginEditing();
    Send({Typed{"shell"}, Composed{"かい", 2}});
    Step();  // whichever of the field and the event system goes first
    const Rect area = Input::TypingArea();
    // Five typed letters and a composition caret of 2 put the caret in front of character 7.
    EXPECT_NEAR(area.Centre().x, GapBefore(7).x, 0.01f);
    // The area must lie within the frame, which is 60 pixels high.
    EXPECT_TRUE(area.height > 0 && area.y >= 0 && area.Max().y <= 60) << area.y << " " << area.height;

    frame.Area().position += Vec2(30, 20);
    Send({Composed{"かい", 0}});
    Step();
    // The composition's caret is back at its start, in front of character 5. GapBefore knows
    // nothing of the frame's move, so its 30 x 20 units are added as 60 x 40 pixels.
    EXPECT_TRUE(Near(Input::TypingArea().Centre(), Vec2(GapBefore(5).x, area.Centre().y) + Vec2(60, 40)));
}

TEST_F(InputFieldTest, HandsOverWhatWasTypedWhenItIsTakenAway)
{
    field.BeginEditing();
    Send({Typed{"Ann"}});
    // No frame is run after this, so the destruction itself has to report the text and give up the
    // typing.
    canvas.Area().DestroyChildren();
    EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
    EXPECT_FALSE(Input::Typing());
}

}  // namespace
}  // namespace Quillmarsh::Testing
