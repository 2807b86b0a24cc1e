/*
 * Lets the player write a few words in the sand for one friend. A long press opens the overlay,
 * where ShowWriteFor offers the friends and Write hands the words to SandWriting. Its listeners
 * then tell how it went in a note at the foot of the screen, which has its own group and so can be
 * read with the overlay closed. The friends come from the client that BuildFriends sets up;
 * without it, or without friends, the long press only explains what is needed.
 */
#include "Audio/ClickSignal.h"
#include "Demo/Controls/DemoPlayer.h"
#include "Demo/Sand/SandWriting.h"
#include "Demo/Shore/FriendsClient.h"
#include "Demo/UI/DemoUI.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RowLayout.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Anchor;

/// About what a note's mask can hold at a size that reads from standing height.
constexpr std::size_t LongestNote = 60;
constexpr Vec2 AddresseeSize{170, 56};

std::string_view RefusalWords(std::string_view reason)
{
    if (reason == "filter") return "Those words can't be written in the sand";
    if (reason == "limit") return "That's enough writing for today";
    if (reason == "friend") return "You're no longer friends with them";
    // Also serves for reasons that have no words of their own.
    return "The sand wouldn't take that";
}

/// Shrinks a button's label, if need be, to keep it inside the button.
void FitLabel(const Button& button, float width)
{
    const RowLayout& letters = *button.Object().GetInChildren<RowLayout>();
    // Letters 200 wide in a width of 150 are scaled to 0.75. Shorter ones divide the width by
    // itself and stay at 1, so no label is ever enlarged.
    letters.Object().Get<UiRect>()->scale = width / std::max(letters.Arrange(), width);
}

}  // namespace

void DemoUI::BuildWriting(const UiRect& full)
{
    _note = Shadowed(Aside(SafeLayer(full, "Notice"), "Note", "", 26, BottomCentre));
    _noteUI = HiddenGroup(Place(*_note, {BottomCentre, {0, 96}, {1100, 40}}));

    const Picture& backdrop = Backdrop(full, "Writing");
    backdrop.Object().Add<Canvas>().sortingOrder = 1;
    _writeUI = HiddenGroup(backdrop);

    // All in the upper half, which a phone's keyboard leaves free.
    const UiRect& content = SafeLayer(backdrop, "Content");
    Title(content, "Write in the sand");
    CloseButton(content, [this] { SetWriting(false); });
    Place(Aside(content, "ForLabel", "for", 22, TopCentre), {TopCentre, {0, -88}, {600, 30}});
    _writeFor = Place(Layer(content, "For"), {TopCentre, {0, -132}, {0, AddresseeSize.y}});
    _writeFor->Object().Add<RowLayout>().spacing = 16;
    // The input reaches from -457 to 271 and the button from 287 to 457, so the pair is centred
    // with a gap of 16.
    _writeText =
        Place(MakeInput(content, "Words", "a few words", 30, LongestNote), {TopCentre, {-93, -228}, {728, 60}});
    Place(MakeButton(content, "Write", "Write", Face::Filled, [this] { Write(); }),
          {TopCentre, {372, -228}, {170, 60}});
    _writeStatus = Place(Aside(content, "Status", "", 20, TopCentre), {TopCentre, {0, -306}, {900, 30}});

    ListenToWriting();
}

void DemoUI::ListenToWriting()
{
    if (auto* player = Scene::First<DemoPlayer>()) player->LongPressed.Listen(*this, [this](Vec2) { OpenWriting(); });

    _writing = Scene::First<SandWriting>();
    // Uses the scene's own writer if there is one, and adds one here only if there is none.
    if (!_writing) _writing = Object().Add<SandWriting>();
    _writing->OnWritten.Listen(*this, [this] {
        // Closing the overlay leaves _writeTo set, so an answer that comes after it can still name
        // the friend.
        Say(_writeTo ? "Written in the sand for " + _friends->Label(*_writeTo) : "Written in the sand");
    });
    _writing->OnRefused.Listen(*this, [this](std::string_view reason) { Say(std::string(RefusalWords(reason))); });
}

void DemoUI::OpenWriting()
{
    // A long press while the overlay is open is ignored, as it would wipe the words already typed.
    if (_writeUI->alpha > 0.5f) return;
    if (!_friends || _friends->Codes().empty()) {
        Say("Messages in the sand are for friends: add one from Collection, then Friends");
        return;
    }
    // An only friend is chosen at once. With more the choice is left empty, and Write asks for it.
    _writeTo = _friends->Codes().size() == 1 ? std::optional(_friends->Codes().front()) : std::nullopt;
    _writeText->SetValue("");
    _writeStatus->text.clear();
    ShowWriteFor();
    SetWriting(true);
}

void DemoUI::ShowWriteFor()
{
    // Built anew at each choice, which is how the filled face moves to the friend just tapped.
    _writeFor->DestroyChildren();
    const std::span codes = _friends->Codes();
    // The smaller of the two counts is taken because asking a span for more than it holds is
    // undefined.
    for (const std::string& code : codes.first(std::min<std::size_t>(codes.size(), FriendRows))) {
        const Face face = code == _writeTo ? Face::Filled : Face::Outline;
        Button& button = MakeButton(*_writeFor, "For " + code, _friends->Label(code), face, [this, code] {
            _writeTo = code;
            ShowWriteFor();
        });
        FitLabel(Place(button, {Centre, {0, 0}, AddresseeSize}), AddresseeSize.x - 20);
    }
}

void DemoUI::SetWriting(bool open)
{
    if (open) _writeUI->Object().SetParent(_writeUI->Object().Parent());
    StartFade(_writeUI, open, 0.25f);
    if (open) _writeText->BeginEditing();
    Audio::ClickSignal::Click(ClickStrength);
}

void DemoUI::Write()
{
    const std::string words = _writeText->Value();
    // Checked in the order of the form, with one message at a time. Words of nothing but blanks
    // are turned down, but others are sent as typed, since the trimmed text serves only for the
    // test. If the writer won't take them the overlay stays open, with the words still there for
    // another try.
    if (!_writeTo)
        _writeStatus->text = "Choose who it's for";
    else if (Utf8::Trim(words).empty())
        _writeStatus->text = "Write a few words";
    else if (_writing->Write(*_writeTo, words))
        SetWriting(false);
    else
        _writeStatus->text = "Writing needs the shared beach: no connection just now";
}

void DemoUI::Say(std::string words)
{
    _note->text = std::move(words);
    // Stops the older note's routine, which would otherwise fade out the new words before their
    // four seconds are over.
    _saying.Stop();
    _saying = StartRoutine(Saying());
}

Routine DemoUI::Saying()
{
    co_await Fade(_noteUI, 1, 0.4f);
    co_await DelayUnscaled(4);
    co_await Fade(_noteUI, 0, 0.8f);
}

}  // namespace Quillmarsh::Demo
