/*
 * Builds and runs the friends overlay, with the player's own code and the input for a new one on
 * the left and the friends, each with an editable name, on the right. Taps go to FriendsClient,
 * and its answers come back through three listeners: a change rebuilds the rows, while an added or
 * refused code writes the status line. BuildFriends has to run before the rest, as it gets the
 * client and makes the widgets. Removing a friend takes two taps, and _removing holds the code
 * that waits for the second.
 */
#include "Audio/ClickSignal.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Display/ShareSheet.h"
#include "Demo/Shore/FriendsClient.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/FriendLink.h"
#include "Demo/UI/Palette.h"
#include "Demo/UI/Wording.h"
#include "Engine/Canvas/Canvas.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Anchor;
using namespace Palette;

constexpr float FadeSeconds = 0.25f;
// Has to stay above the writing overlay, whose canvas has sorting order 1.
constexpr int AboveAllScreens = 50;
// A row is 62 high, which leaves 10 between rows.
constexpr float RowStep = 72;
constexpr std::size_t LongestTypedCode = 9;

constexpr std::string_view Waiting = "…";
constexpr std::string_view Offline = "Friends need the shared beach: no connection just now";

constexpr float BackdropBrightness = 0.6f;
constexpr float BackdropAlpha = 0.95f;

Text& Wrapping(Text& text)
{
    text.wrap = true;
    return text;
}

}  // namespace

void DemoUI::BuildFriends(const UiRect& full)
{
    _friends = Object().GetOrAdd<FriendsClient>();
    _friends->OnChanged.Listen(*this, [this] { ShowFriends(); });
    _friends->OnAdded.Listen(*this, [this](const std::string& code) { ShowFriendAdded(code); });
    _friends->OnRefused.Listen(*this, [this](const std::string& reason) { ShowFriendRefused(reason); });

    const Picture& backdrop = Backdrop(full, "Friends", BackdropBrightness, BackdropAlpha);
    backdrop.Object().Add<Canvas>().sortingOrder = AboveAllScreens;
    _friendsUI = HiddenGroup(backdrop);

    const UiRect& content = SafeLayer(backdrop, "Content");
    Title(content, "Friends");
    CloseButton(content, [this] { SetFriends(false); });
    BuildCodes(Layer(content, "Left").Span(BottomLeft, TopCentre, {.left = 60, .bottom = 60, .right = 30, .top = 110}));
    BuildFriendList(
        Layer(content, "Right").Span(BottomCentre, TopRight, {.left = 30, .bottom = 60, .right = 60, .top = 110}));
}

void DemoUI::BuildCodes(const UiRect& left)
{
    Place(Aside(left, "YoursLabel", "Your friend code", 22, TopLeft), {TopLeft, {0, 0}, {600, 30}});
    _myCode = Place(Label(left, "Code", "", _spectral, 60, Foam, TopLeft), {TopLeft, {0, -36}, {600, 76}});
    Place(MakeButton(left, "ShareCode", "Share code", Face::Filled, [this] { ShareCode(); }),
          {TopLeft, {0, -124}, {220, 58}});

    Place(Aside(left, "AddLabel", "Add a friend's code", 22, TopLeft), {TopLeft, {0, -230}, {600, 30}});
    _addCode = Place(MakeInput(left, "AddCode", "their code", 30, LongestTypedCode), {TopLeft, {0, -266}, {260, 60}});
    // The filter drops all but letters, digits and dashes and turns letters to capitals, so typing
    // "ab 1-c" leaves "AB1-C".
    _addCode->SetFilter(FriendCodeCharacter);
    Place(MakeButton(left, "Add", "Add", Face::Outline, [this] { AddFriend(); }), {TopLeft, {276, -267}, {130, 58}});
    _friendsStatus = Wrapping(Place(Aside(left, "Status", "", 20, TopLeft), {TopLeft, {0, -340}, {620, 60}}));
}

void DemoUI::BuildFriendList(const UiRect& right)
{
    Place(Aside(right, "FriendsLabel", "Your friends", 22, TopLeft), {TopLeft, {0, 0}, {600, 30}});
    _friendList = Layer(right, "List").Stretch({.top = 40});
    _friendsEmpty = Wrapping(Place(Aside(right, "Empty", "", 20, TopLeft), {TopLeft, {0, -44}, {620, 90}}));
}

void DemoUI::SetFriends(bool open)
{
    // Opening and closing both drop a removal that was asked about but not confirmed, so it can't
    // be completed by a single tap later.
    _removing.reset();
    if (open) {
        _friends->Refresh();
        _friendsStatus->text = _friends->Online() ? "" : Offline;
        ShowFriends();
        _friendsUI->Object().SetParent(_friendsUI->Object().Parent());
    }
    StartFade(_friendsUI, open, FadeSeconds);
    // A link can open the overlay over the box.
    StartFade(shelf->BoxShowing() ? _boxUI : _shelfUI, !open, FadeSeconds);
    Audio::ClickSignal::Click(ClickStrength);
}

// Rebuilds the whole list from the client's codes, both when the overlay opens and at each change
// the client reports. Names are read again from the client, so nothing in a row needs to be
// carried over.
void DemoUI::ShowFriends()
{
    const std::vector<std::string>& codes = _friends->Codes();
    // Until the client has a code the dots stand in its place, and ShareCode does nothing.
    _myCode->text = _friends->MyCode().empty() ? Waiting : _friends->MyCode();
    _friendsEmpty->text = codes.empty() ? "None yet. Share your code, or add someone's: then you can leave each other "
                                          "messages in the sand."
                                        : "";

    // The new rows all say "Remove", so none has been tapped.
    _removing.reset();
    _friendList->DestroyChildren();
    const int count = static_cast<int>(codes.size());
    for (int i = 0; i < std::min(count, FriendRows); ++i)
        AddFriendRow(i, codes[i]);
    // The line takes the slot just below the last row. With FriendRows + 2 codes, FriendRows of
    // them get a row and the line counts the other 2.
    if (count > FriendRows)
        Place(Aside(*_friendList, "More", "and " + Wording::Words(count - FriendRows) + " more", 20, TopLeft),
              {TopLeft, {0, -RowStep * FriendRows}, {600, 30}});
}

void DemoUI::AddFriendRow(int i, const std::string& code)
{
    const UiRect& row = Place(Layer(*_friendList, "Friend " + code), {TopLeft, {0, -RowStep * i}, {580, 62}});

    InputField& name = MakeInput(row, "Name", "a name for them", 26, FriendsClient::MaxNameLength);
    Place(name, {MiddleLeft, {0, 0}, {260, 58}}).SetValue(_friends->NameOf(code));
    // The handlers copy the code, because the parameter refers into the client's list, which can
    // change while the row stands.
    name.OnEndEdit.Listen(*this, [this, code](const std::string& typed) { _friends->SetName(code, typed); });

    Place(Label(row, "Code", code, _spectral, 24, FoamDim, MiddleLeft), {MiddleLeft, {276, 0}, {150, 40}});
    // The label is looked up at the tap, since the button that holds it doesn't exist yet when the
    // handler is made. The search covers the whole row, so another TrackedText added to the row
    // could be found instead.
    Button& remove = MakeButton(row, "Remove", "Remove", Face::Outline,
                                [this, &row, code] { AskOrRemove(code, *row.Object().GetInChildren<TrackedText>()); });
    Place(remove, {MiddleLeft, {432, 0}, {140, 54}});
}

void DemoUI::ShareCode() const
{
    const std::string& code = _friends->MyCode();
    if (code.empty()) return;
    // The text shows the code as it is, while the link leaves out dashes: "ABC-DEF" goes into the
    // link as "ABCDEF". FriendLinkCode puts the dash back into a code of six when the link is
    // opened.
    ShareSheet::ShareText("Be my friend on Quillmarsh, the beach walking game: my friend code is " + code + " " +
                          FriendLink(code));
}

/// The answer comes later as `OnAdded` or `OnRefused`; offline none comes, and the status goes on waiting.
void DemoUI::AddFriend()
{
    // Set before the call, so that an answer given during Add would not be overwritten by the
    // dots.
    _friendsStatus->text = Waiting;
    _friends->Add(_addCode->Value());
}

/// Offline nothing would be sent, so nothing is asked and no removal is claimed.
void DemoUI::AskOrRemove(const std::string& code, TrackedText& buttonLabel)
{
    // An empty _removing equals no code, so the first tap asks and a second on the same friend
    // removes. Tapping A and then B asks about B and removes neither.
    if (!_friends->Online()) {
        _friendsStatus->text = Offline;
    } else if (_removing != code) {
        _removing = code;
        buttonLabel.SetValue("Sure?");
    } else {
        _removing.reset();
        _friends->Remove(code);
        _friendsStatus->text = _friends->Label(code) + " removed";
    }
}

void DemoUI::ShowFriendAdded(const std::string& code)
{
    // Only success empties the input. After a refusal the typed code stays, so that a slip can be
    // mended without typing it all again.
    _addCode->SetValue("");
    _friendsStatus->text = code + " added: you can leave each other messages in the sand";
}

void DemoUI::ShowFriendRefused(std::string_view reason)
{
    // Any reason but these three gets the last wording, so a new one from the client needs its own
    // case here.
    _friendsStatus->text = reason == "unknown" ? "No one has that code: check it and try again"
                           : reason == "self"  ? "That's your own code"
                           : reason == "limit" ? "Too many tries today: try again tomorrow"
                                               : "Too many friends already";
}

}  // namespace Quillmarsh::Demo
