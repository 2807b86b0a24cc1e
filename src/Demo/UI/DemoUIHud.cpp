/*
 * Runs what stands at the edges of the screen during a walk: the count of kept finds, the tide,
 * the Collection button and a hint for beginners. All of it is built hidden, and ShowHud fades in
 * all but the hint, which OfferHint brings later and only if it still seems needed. UpdateTides
 * also writes the two lines at the foot of the start card, so both have to be built before it
 * runs.
 */
#include "Beach/Model/WorldClock.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/Palette.h"
#include "Demo/UI/Wording.h"
#include "Demo/Walker/PlayerStart.h"
#include "Engine/Core/Time.h"

#include <fmt/core.h>

namespace Quillmarsh::Demo {
namespace {

using namespace Anchor;
using namespace Palette;

constexpr Vec2 FirstLine{36, -28};
constexpr Vec2 SecondLine{36, -54};
constexpr float AppearSeconds = 0.6f;
constexpr float TideWordsSeconds = 10;
/// The hint waits this long, and then stays as long.
constexpr float HintSeconds = 6;

}  // namespace

void DemoUI::BuildHud(const UiRect& safe)
{
    _hud = HiddenGroup(Layer(safe, "Hud"));
    _kept = Place(Shadowed(Label(*_hud, "Kept", "", _spectral, 20, Foam, TopLeft)), {TopLeft, FirstLine, {200, 32}});
    _tide = Place(Shadowed(Aside(*_hud, "Tide", "", 20, TopLeft)), {TopLeft, SecondLine, {360, 32}});
    _kept->haze.reset();  // the tide's serves both lines

    Button& collection = MakeButton(safe, "Collection", "Collection", Face::Outline, [this] {
        if (shelf) shelf->Open();
    });
    _collectionButton = Place(collection, {TopRight, {-30, -22}, {212, 58}}).Object().Get<UiRect>();
    _shelfButton = HiddenGroup(collection);
}

void DemoUI::BuildHint(const UiRect& safe)
{
    Text& hint = Shadowed(Aside(safe, "Hint", "Tap a find to pick it up", 26, BottomCentre));
    _hint = HiddenGroup(Place(hint, {BottomCentre, {0, 44}, {900, 40}}));
}

void DemoUI::ShowHud()
{
    ShowCollectionCount();
    StartFade(_hud, true, AppearSeconds);
    // With a find in hand the button stays hidden here, and ShowHolding brings it in once the hand
    // is free.
    if (shelf && !finds->Busy()) StartFade(_shelfButton, true, AppearSeconds);
}

void DemoUI::HideCorners()
{
    for (const Ref<FadeGroup>& corner : {_hud, _shelfButton, _hint})
        corner->Object().SetActive(false);
}

void DemoUI::ShowCollectionCount()
{
    const int count = PlayerCollection::Count();
    _kept->text = Wording::FindCount(count);
    // With nothing kept the tide moves up into the line of the count.
    _tide->Area().position = count > 0 ? SecondLine : FirstLine;
}

void DemoUI::UpdateTides()
{
    _nextTide = Time::Unscaled() + TideWordsSeconds;
    _tide->text = _startTides->text = Wording::Tide(Beach::WorldClock::TidePhase(), Beach::WorldClock::TideRising());
    if (finds && finds->player && finds->Endless()) {
        const float along = PlayerStart::AlongShore(finds->player->Feet());
        // Rounds to the nearest metre and drops the side: -12.6 becomes 13.1 and then 13.
        _startWhere->text = fmt::format("{} m along the shore", FloorToInt(std::abs(along) + 0.5f));
    }
}

Routine DemoUI::OfferHint()
{
    co_await DelayUnscaled(HintSeconds);
    // Asked after the wait, since the player may have found out alone by then. HideHint sets
    // _hintShown as well, so lifting a find or opening the shelf in those first seconds cancels
    // the hint for good.
    if (_hintShown || finds->Kept() > 0 || finds->Busy()) co_return;
    _hintShown = true;
    co_await Fade(_hint, 1, 0.8f);
    co_await DelayUnscaled(HintSeconds);
    HideHint();
}

void DemoUI::HideHint()
{
    _hintShown = true;
    StartFade(_hint, false, AppearSeconds);
}

void DemoUI::ShowKept()
{
    ShowCollectionCount();
    StartRoutine(PulseCollection());
}

Routine DemoUI::PulseCollection()
{
    constexpr float Seconds = 0.45f;
    if (!_collectionButton) co_return;
    const Ref<Text> initial = _collectionButton->Object().GetInChildren<Text>();
    const Color resting = initial ? initial->color : Colors::White;
    // Both targets are checked at each step, because the routine waits between frames and they may
    // be gone by the next.
    const auto swellBy = [&](float swell) {
        if (_collectionButton) _collectionButton->scale = 1 + 0.14f * swell;
        if (initial) initial->color = Lerp(resting, Colors::White, 0.8f * swell);
    };

    for (float a = 0; a < 1; a += Time::UnscaledDelta() / Seconds) {
        // Half a sine wave: at a = 0.5 the button is at 1.14 of its size and its label 0.8 of the
        // way to white.
        swellBy(std::sin(Pi * a));
        co_await NextFrame();
    }
    // The loop ends without drawing a = 1, so the resting size and colour are set here.
    swellBy(0);
}

std::optional<Vec2> DemoUI::CollectionPoint() const
{
    if (!_collectionButton || !_shelfButton) return std::nullopt;
    return _collectionButton->OnScreen().Centre();
}

}  // namespace Quillmarsh::Demo
