/*
 * Shows what the player holds, with its name, marks and place, and two buttons that hand the
 * choice to `finds`. BuildHoldPanel makes the panel hidden; ShowHolding then fades it against the
 * Collection button, so that one gives way to the other.
 */
#include "Demo/Finds/DemoFinds.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/Palette.h"

namespace Quillmarsh::Demo {

using namespace Anchor;
using namespace Palette;

void DemoUI::BuildHoldPanel(const UiRect& full, const UiRect& safe)
{
    FadeGroup& panel = HiddenGroup(Layer(safe, "Hold"));
    _holdUI = panel;
    AddShade(full, "HoldShade", Edge::Bottom, 278, 0.72f, panel);

    _heldName = Place(Tracked(panel, "", _fellSC, 38, Foam, 0.1f), {BottomCentre, {0, 152}, {1000, 48}});
    _heldMarks = Marks(panel, {0, 210});
    _heldWhere = Place(Aside(panel, "Where", "", 20, Centre), {BottomCentre, {0, 120}, {1000, 30}});
    Place(MakeButton(panel, "PutBack", "Put back", Face::Outline, [this] { finds->PutBack(); }),
          {BottomCentre, {-132, 36}, {240, 63}});
    Place(MakeButton(panel, "Keep", "Keep", Face::Filled, [this] { finds->Keep(); }),
          {BottomCentre, {132, 36}, {240, 63}});
}

void DemoUI::ShowHolding(bool holding)
{
    // Filled in only on the way in. On the way out the old words stay, so the panel doesn't go
    // blank while it fades.
    if (holding) {
        _heldName->SetValue(finds->HeldName());
        _heldWhere->text = finds->HeldWhere();
        ShowMarks(_heldMarks, finds->HeldTier());
        HideHint();
    }
    StartFade(_holdUI, holding, SwitchSeconds);
    StartFade(_shelfButton, !holding, SwitchSeconds);
}

}  // namespace Quillmarsh::Demo
