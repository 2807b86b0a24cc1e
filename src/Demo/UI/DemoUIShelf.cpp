/*
 * Lays out the shelf overlay and keeps its words in step with the shelf. It serves two modes:
 * browsing, where a find in focus shows its name, marks and day, and picking, where the player
 * chooses one for the box and the ways to the box and to friends are switched off. Several methods
 * write the same hint line, so the order of their calls decides what is read. Dates go through
 * MonthsShown, which settles once on a language that the labels can draw.
 */
#include "Demo/Display/DemoShelf.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/Palette.h"
#include "Demo/UI/Wording.h"

namespace Quillmarsh::Demo {
namespace {

using namespace Anchor;
using namespace Palette;

constexpr std::string_view BrowsingHint = "Tap a find to look at it, drag to see more";

}  // namespace

void DemoUI::BuildShelf(const UiRect& full, const UiRect& safe)
{
    FadeGroup& overlay = HiddenGroup(Layer(safe, "Shelf"));
    _shelfUI = overlay;
    AddShade(full, "ShelfTop", Edge::Top, 150, 0.6f, overlay);
    AddShade(full, "ShelfBottom", Edge::Bottom, 150, 0.6f, overlay);

    Title(overlay, "Your finds");
    Place(Fill(overlay, "Rule", Foam.WithAlpha(0.6f)), {TopCentre, {0, -80}, {278, 1.5f}});
    _shelfSub = Place(Aside(overlay, "Since", "", 19, TopCentre), {TopCentre, {0, -90}, {900, 30}});
    // One button for both modes, which asks at each tap: during a pick it cancels the pick,
    // otherwise it closes the shelf.
    CloseButton(overlay, [this] { shelf->Picking() ? shelf->CancelPick() : shelf->Close(); });

    _shelfFocus = Place(Tracked(overlay, "", _fellSC, 38, Foam, 0.1f), {BottomCentre, {0, 66}, {1000, 48}});
    _shelfMarks = Marks(overlay, {0, 124});
    _shelfHint = Place(Aside(overlay, "Hint", "", 20, BottomCentre), {BottomCentre, {0, 30}, {1000, 30}});

    Button& box = MakeButton(overlay, "Box", "Box", Face::Outline, [this] { shelf->OpenBox(); });
    _boxButton = Place(box, {TopLeft, {30, -22}, {152, 58}}).Object();
    Button& friends = MakeButton(overlay, "Friends", "Friends", Face::Outline, [this] { SetFriends(true); });
    _friendsButton = Place(friends, {TopLeft, {200, -22}, {170, 58}}).Object();
}

void DemoUI::ShowShelfOpen(bool open)
{
    // Clears the focus first, because that also writes the browsing hint. ShowShelfWords then has
    // the last word, so an empty shelf asks for a find to be kept.
    ShowShelfFocus(nullptr);
    ShowShelfWords();
    StartFade(_shelfUI, open, SwitchSeconds);
    StartFade(_shelfButton, !open, SwitchSeconds);
    StartFade(_hud, !open, SwitchSeconds);
    if (open) HideHint();
}

void DemoUI::ShowPicking(bool picking)
{
    StartFade(_shelfUI, picking, SwitchSeconds);
    StartFade(_boxUI, !picking, SwitchSeconds);
    _boxButton->SetActive(!picking);
    _friendsButton->SetActive(!picking);
    // From here on only words for a pick are written, and the box is coming back instead.
    if (!picking) return;

    // Has to come before the hint below, which it would otherwise replace with the browsing one.
    ShowShelfFocus(nullptr);
    _shelfSub->text = "choose one for the box";
    _shelfHint->text =
        shelf->ShelfCount() > 0 ? "Tap a find to put it in the box" : "Nothing left on the shelf: keep more finds";
}

void DemoUI::ShowShelfFocus(const PlayerCollection::Entry* entry)
{
    _shelfFocus->SetValue(entry ? entry->Name() : "");
    // Without an entry there is no tier, and the empty optional says so to ShowMarks.
    ShowMarks(_shelfMarks, entry ? std::optional(entry->Tier()) : std::nullopt);
    _shelfHint->text = entry ? "kept " + Wording::DayAndMonth(entry->KeptAt(), MonthsShown()) : BrowsingHint;
}

void DemoUI::ShowShelfWords()
{
    const int count = PlayerCollection::Count();
    _shelfSub->text = count > 0 ? Wording::Words(count) + ", since " + SinceFirst() : "nothing kept yet";
    _shelfHint->text = count > 0 ? BrowsingHint : "Keep a find and it will be here";
}

std::string DemoUI::SinceFirst()
{
    const auto& entries = PlayerCollection::Entries();
    // Takes the front entry as the oldest, so it relies on the entries standing in the order they
    // were kept.
    return entries.empty() ? "" : Wording::DayInWords(entries.front().KeptAt(), MonthsShown());
}

/// The player's names of the months where the shelf's fonts, or the system's, can draw every letter of them; else the
/// English ones, so that the shelf never shows a letter as a box.
const Culture& DemoUI::MonthsShown()
{
    // Decided at the first call and then kept, so a later change of culture isn't followed.
    // BuildShelf must have run, since its labels are measured below.
    if (_monthsShown) return *_monthsShown;
    const Culture& player = Culture::Current();
    // Tries twelve months in two forms, so up to 24 names for each label. Both labels are tried
    // because both show dates, and a single missing letter in either turns all months to English.
    const auto drawable = [&](const Text& text) {
        for (int month = 0; month < 12; ++month)
            for (const Culture::Month form : {Culture::Month::StandingAlone, Culture::Month::AfterDay})
                if (TextLayout::Of(player.MonthName(month, form), text, Vec2(0)).missing > 0) return false;
        return true;
    };
    _monthsShown = drawable(*_shelfSub) && drawable(*_shelfHint) ? &player : &Culture::English();
    return *_monthsShown;
}

}  // namespace Quillmarsh::Demo
