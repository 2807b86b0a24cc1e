/*
 * Builds the box's screen and keeps its hint and callout in step with the box. The buttons only
 * call the shelf, the box or the panel; changes come back through `ShowBoxOpen` and
 * `ShowBoxSelection`, to which `DemoUI::Start` ties the shelf's and the box's events. `UpdateBox`
 * does what has to follow each frame: the panel's slide and the callout's place.
 */
#include "Demo/Display/CornellBox.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/UI/DemoUI.h"
#include "Engine/Platform/Screen.h"

namespace Quillmarsh::Demo {

using namespace Anchor;

void DemoUI::BuildBox(const UiRect& full, UiRect& safe)
{
    // Kept because `PlaceCallout` works out positions in this layer's coordinates.
    _boxSafe = safe;
    _boxUI = HiddenGroup(Layer(safe, "Box"));
    AddShade(full, "BoxTop", Edge::Top, 150, 0.5f, *_boxUI);
    AddShade(full, "BoxBottom", Edge::Bottom, 150, 0.5f, *_boxUI);

    constexpr Vec2 Size{152, 58};
    FadeGroup& main = Group(Layer(*_boxUI, "Main"));
    _boxMainUI = main;
    Place(MakeButton(main, "Back", "Back", Face::Outline, [this] { shelf->CloseBox(); }), {TopLeft, {30, -22}, Size});
    Place(MakeButton(main, "Edit", "Edit", Face::Outline, [this] { SetPanel(true); }), {BottomLeft, {30, 30}, Size});
    Place(MakeButton(main, "Share", "Share", Face::Filled, [this] { shelf->box->Share(); }),
          {BottomRight, {-30, 30}, Size});

    _boxHint = Place(Shadowed(Aside(*_boxUI, "Hint", "", 20, BottomCentre)), {BottomCentre, {0, 46}, {900, 30}});
    _boxHint->haze->reach = 130;  // short of the finds
    BuildPanel();
    BuildCallout();
}

void DemoUI::BuildCallout()
{
    _boxSel = Layer(*_boxUI, "Selected").Place(Centre, MiddleLeft, {0, 0}, {160, 132});
    _boxSelUI = HiddenGroup(*_boxSel);
    Place(MakeButton(*_boxSel, "Change", "Change", Face::Filled, [this] { shelf->box->ChangeSelected(); }),
          {TopLeft, {0, 0}, {160, 56}});
    Place(MakeButton(*_boxSel, "TakeOut", "Take out", Face::Filled, [this] { shelf->box->TakeOutSelected(); }),
          {BottomLeft, {0, 0}, {160, 56}});
}

void DemoUI::ShowBoxOpen(bool open)
{
    StartFade(_shelfUI, !open, SwitchSeconds);
    StartFade(_boxUI, open, SwitchSeconds);
    if (open) {
        // -1 stands for no compartment, which brings back the general hint.
        ShowBoxSelection(-1);
    } else {
        SetPanel(false);
        ShowShelfWords();
    }
}

void DemoUI::ShowBoxSelection(int i)
{
    _boxHint->text = BoxWords(i);
    // The box itself is asked, not the index, since a selected compartment may be empty. An open
    // panel keeps the callout hidden.
    StartFade(_boxSelUI, shelf->box->SelectedHasFind() && !_panelOpen, 0.2f);
}

std::string DemoUI::BoxWords(int i) const
{
    const CornellBox& box = *shelf->box;
    if (box.SelectedHasFind()) return box.SelectedEntry()->Name() + ": drag to turn it, pinch to look closer";
    // An empty compartment is selected, and the hints about tapping no longer fit.
    if (i >= 0) return "";
    return box.Filled() > 0 ? "Tap a compartment to change it, drag to turn the box"
                            : "Tap a compartment to put a find in it";
}

void DemoUI::UpdateBox()
{
    if (!_boxPanel || !shelf || !shelf->box) return;
    CornellBox& box = *shelf->box;
    // Set even while the box is closed, so that a panel closed along with it can finish its slide.
    box.panel = SlidePanel();
    if (box.IsOpen() && !box.Suspended() && box.SelectedHasFind() && !_panelOpen) PlaceCallout();
}

void DemoUI::PlaceCallout()
{
    constexpr float Gap = 18;
    constexpr float RoomEndsAt = 0.72f;  // of the screen's width
    const CornellBox& box = *shelf->box;
    const Vec2 rightEdge = box.ScreenEdgeOf(box.Selected(), true);
    // On a screen 1600 wide, a right edge at up to 1152 leaves the callout on the right; at 1200
    // it goes to the left of the compartment.
    const bool onTheRight = rightEdge.x <= RoomEndsAt * Screen::Width();

    const Vec2 edge = onTheRight ? rightEdge : box.ScreenEdgeOf(box.Selected(), false);
    // The pivot changes sides too, so that the gap is measured from the callout's near edge and
    // its width extends away from the compartment.
    _boxSel->pivot = onTheRight ? MiddleLeft : MiddleRight;
    _boxSel->position = _boxSafe->ScreenToLocal(edge) + Vec2(onTheRight ? Gap : -Gap, 0);
}

}  // namespace Quillmarsh::Demo
