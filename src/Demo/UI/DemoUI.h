#pragma once

#include "Demo/Collection/PlayerCollection.h"
#include "Demo/UI/ScreenBuilder.h"
#include "Demo/Walker/WalkBegun.h"
#include "Engine/Platform/Culture.h"

#include <map>

namespace Quillmarsh::Demo {

class DemoFinds;
class DemoShelf;
class FriendsClient;
class SandWriting;

/// The whole interface: builds every screen at its creation, and fades them in and out as the finds manager, the
/// shelf and the box report what the player does. All its timing is in real time.
///
/// Each group of private members below has a source file of its own, DemoUI<Group>.cpp.
class DemoUI : public Component, public WalkBegun, public ScreenBuilder {
public:
    /// Whether a long press on the beach opens a screen for writing in the sand.
    static constexpr bool WritingOn = false;
    static constexpr int FriendRows = 6;

    Ref<DemoFinds> finds;
    Ref<DemoShelf> shelf;  ///< When unset, the scene's first, or a new one on this object.

    /// Tests ask for the writing screen, so that it works on the day that it is switched on.
    explicit DemoUI(bool withWriting = WritingOn) : _withWriting(withWriting) {}

    /// For recordings: begins the walk without the card's fade and the hint.
    void BeginImmediately();
    /// For recordings: takes everything off the beach's picture for good.
    void HideCorners();

private:
    /// The usual time for one screen to give way to another.
    static constexpr float SwitchSeconds = 0.3f;
    static constexpr float ClickStrength = 0.45f;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    /// The group takes input from the start if it is coming in, and none if it is going. A later fade of the same
    /// group ends this one.
    Routine Fade(Ref<FadeGroup> group, float to, float seconds);
    void StartFade(Ref<FadeGroup> group, bool in, float seconds);
    static Routine Follow(Ref<FadeGroup> shade, Ref<FadeGroup> with);
    void AddShade(const UiRect& full, std::string name, Edge edge, float height, float alpha, FadeGroup& with);

    std::map<Identity, int> _fadesBegun;  ///< By group.

    // StartCard
    void BuildStartCard(const UiRect& full);
    Routine Begin();

    Ref<FadeGroup> _card;
    Ref<Text> _startTides;
    Ref<Text> _startWhere;

    // Hud
    void BuildHud(const UiRect& safe);
    void BuildHint(const UiRect& safe);
    void ShowHud();
    void ShowCollectionCount();
    void UpdateTides();
    Routine OfferHint();
    void HideHint();
    void ShowKept();
    Routine PulseCollection();
    std::optional<Vec2> CollectionPoint() const;

    Ref<FadeGroup> _hud;
    Ref<Text> _kept;
    Ref<Text> _tide;
    Ref<UiRect> _collectionButton;
    Ref<FadeGroup> _shelfButton;
    Ref<FadeGroup> _hint;
    bool _hintShown = false;  ///< Or dismissed unseen.
    float _nextTide = 0;

    // Hold
    void BuildHoldPanel(const UiRect& full, const UiRect& safe);
    void ShowHolding(bool holding);

    Ref<FadeGroup> _holdUI;
    Ref<TrackedText> _heldName;
    MarkRow _heldMarks;
    Ref<Text> _heldWhere;

    // Shelf
    void BuildShelf(const UiRect& full, const UiRect& safe);
    void ShowShelfOpen(bool open);
    void ShowPicking(bool picking);
    void ShowShelfFocus(const PlayerCollection::Entry* entry);
    void ShowShelfWords();
    std::string SinceFirst();
    const Culture& MonthsShown();

    Ref<FadeGroup> _shelfUI;
    Ref<Text> _shelfSub;
    Ref<TrackedText> _shelfFocus;
    MarkRow _shelfMarks;
    Ref<Text> _shelfHint;
    const Culture* _monthsShown = nullptr;  ///< Chosen when the shelf first names a month.
    Ref<SceneObject> _boxButton;
    Ref<SceneObject> _friendsButton;

    // Box
    void BuildBox(const UiRect& full, UiRect& safe);
    void BuildCallout();
    void ShowBoxOpen(bool open);
    void ShowBoxSelection(int i);
    std::string BoxWords(int i) const;
    void UpdateBox();
    void PlaceCallout();

    Ref<FadeGroup> _boxUI;
    Ref<FadeGroup> _boxMainUI;
    Ref<FadeGroup> _boxSelUI;
    Ref<Text> _boxHint;
    Ref<UiRect> _boxSel;
    Ref<UiRect> _boxSafe;

    // BoxPanel
    void BuildPanel();
    void SetPanel(bool open);
    /// Returns the share of the screen's width that the panel covers.
    float SlidePanel();
    void ShowTab(int t);
    void AddLayoutTiles();
    void AddLightTiles();
    void AddWallTiles();
    /// Returns the tile's picture, to be filled.
    UiRect& Tile(int i, std::string_view name, bool current, std::function<void()> onTap);

    Ref<FadeGroup> _boxPanelUI;
    Ref<UiRect> _boxPanel;
    Ref<UiRect> _tabBody;
    std::vector<Ref<TrackedText>> _tabLabels;
    bool _panelOpen = false;
    float _panelK = 0;  ///< 0 out, 1 in.
    int _tab = 0;

    // Friends
    void BuildFriends(const UiRect& full);
    void BuildCodes(const UiRect& left);
    void BuildFriendList(const UiRect& right);
    void SetFriends(bool open);
    void ShowFriends();
    void AddFriendRow(int i, const std::string& code);
    void ShareCode() const;
    void AddFriend();
    void AskOrRemove(const std::string& code, TrackedText& buttonLabel);
    void ShowFriendAdded(const std::string& code);
    void ShowFriendRefused(std::string_view reason);

    Ref<FriendsClient> _friends;
    Ref<FadeGroup> _friendsUI;
    Ref<Text> _myCode;
    Ref<Text> _friendsStatus;
    Ref<Text> _friendsEmpty;
    Ref<InputField> _addCode;
    Ref<UiRect> _friendList;
    std::optional<std::string> _removing;  ///< The code whose "Remove" has been tapped once.

    // FriendLinks
    void ListenForFriendLinks();
    void OnFriendLink(std::string_view address);
    Routine OfferFriendLinks();

    std::optional<std::string> _linkCode;  ///< Waiting to be offered.

    // Writing
    void BuildWriting(const UiRect& full);
    void ListenToWriting();
    void OpenWriting();
    void ShowWriteFor();
    void SetWriting(bool open);
    void Write();
    void Say(std::string words);
    Routine Saying();

    bool _withWriting;
    Ref<SandWriting> _writing;
    Ref<FadeGroup> _writeUI;
    Ref<UiRect> _writeFor;
    Ref<InputField> _writeText;
    Ref<Text> _writeStatus;
    Ref<Text> _note;
    Ref<FadeGroup> _noteUI;
    std::optional<std::string> _writeTo;
    RoutineHandle _saying;
};

}  // namespace Quillmarsh::Demo
