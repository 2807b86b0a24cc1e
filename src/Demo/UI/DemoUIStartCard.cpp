/*
 * Builds the card that covers the beach at the start, and leads from it into the walk. Begin fades
 * the card, then BeginImmediately switches it off, marks the walk as started and shows the HUD,
 * and last the hint gets its wait. BeginImmediately works without Begin, but then there is neither
 * a fade nor a hint.
 */
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/Palette.h"
#include "Demo/UI/Sprites.h"

namespace Quillmarsh::Demo {

using namespace Anchor;
using namespace Palette;

void DemoUI::BuildStartCard(const UiRect& full)
{
    Picture& backdrop = Fill(full, "StartCard", Colors::White);
    backdrop.sprite = Sprites::Vignette();
    // Lets the card catch the taps that miss the button, so they don't reach what lies beneath.
    backdrop.hitTarget = true;
    _card = Group(backdrop);
    const UiRect& content = SafeLayer(backdrop, "Content");

    constexpr float ClearOfCurve = 9;  // for the long tail of this font's Q
    Place(Tracked(content, "Quillmarsh", _fellSC, 81, Foam, 0.14f), {Centre, {0, 155 + ClearOfCurve}, {1000, 96}});
    Place(Fill(content, "TideCurve", Foam.WithAlpha(0.85f)), {Centre, {0, 100}, {530, 30}}).sprite =
        Sprites::TideCurve();
    Place(Label(content, "Tagline", "an endless walk on a quiet beach", _fellItalic, 30, FoamDim, Centre),
          {Centre, {0, 58}, {1000, 44}})
        .haze.reset();

    constexpr const char* HowTo = "Drag to look around\n"
                                  "Tap the sand to walk there, tap again to stop\n"
                                  "Tap a find to pick it up, drag to turn it";
    Text& howTo = Label(content, "HowTo", HowTo, _spectralLight, 21, {0.945f, 0.91f, 0.84f}, Centre);
    Place(howTo, {Centre, {0, -30}, {1000, 110}}).lineSpacing = 1.25f;

    Place(MakeButton(content, "Begin", "Begin", Face::Outline, [this] { StartRoutine(Begin()); }),
          {Centre, {0, -145}, {252, 66}});
    // Both lines start empty and are filled by UpdateTides.
    _startTides = Place(Aside(content, "Tides", "", 19, BottomCentre), {BottomCentre, {0, 30}, {900, 30}});
    _startWhere = Place(Aside(content, "Where", "", 19, BottomCentre), {BottomCentre, {0, 58}, {900, 30}});
}

Routine DemoUI::Begin()
{
    co_await Fade(_card, 0, 0.8f);
    BeginImmediately();
    co_await OfferHint();
}

void DemoUI::BeginImmediately()
{
    // Switched off and not only faded, so that its hit target, as large as the screen, goes too.
    _card->Object().SetActive(false);
    SetStarted(true);
    ShowHud();
}

}  // namespace Quillmarsh::Demo
