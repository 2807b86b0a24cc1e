/*
 * Builds all screens on one canvas, then ties them to the finds, the shelf and the box through
 * their events. `OnCreate` has to settle which shelf is used before `Start` listens to it. Screens
 * change by fades, which run as routines and may overlap on one group; the count in `_fadesBegun`
 * decides which of them goes on.
 */
#include "Demo/UI/DemoUI.h"

#include "Demo/Display/CornellBox.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasInput.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

/// The scale follows the screen's height. In a window much narrower than 16:9 the friends' rows would leave
/// the screen and the top buttons run into each other, so there it follows the width.
constexpr CanvasScaling Scaling{.reference = {1600, 740}, .match = 1, .minimumWidth = 1264};

}  // namespace

void DemoUI::OnCreate()
{
    // `DemoSoundContext` reads this too, and keeps the beach soft until the walk begins.
    SetStarted(false);
    if (!Scene::First<CanvasInput>()) Scene::Create("Canvas Input").Add<CanvasInput>();

    auto& canvas = Object().AddChild("DemoCanvas").Add<Canvas>();
    canvas.scaling = Scaling;
    const UiRect& full = Layer(canvas, "Full");
    UiRect& safe = SafeLayer(canvas, "SafeArea");

    BuildHud(safe);
    BuildHoldPanel(full, safe);
    BuildShelf(full, safe);
    BuildFriends(full);
    ListenForFriendLinks();
    BuildBox(full, safe);
    BuildStartCard(full);
    BuildHint(safe);
    if (_withWriting) BuildWriting(full);

    if (!shelf) shelf = Scene::First<DemoShelf>();
    if (!shelf) shelf = Object().Add<DemoShelf>();
}

void DemoUI::Start()
{
    finds->OnHoldingChanged.Listen(*this, [this](bool holding) { ShowHolding(holding); });
    finds->OnKept.Listen(*this, [this](int) { ShowKept(); });
    // The finds manager keeps this function, so it holds a `Ref` and answers with nothing once the
    // interface is gone.
    finds->CollectionOnScreen = [self = Ref<DemoUI>(this)] { return self ? self->CollectionPoint() : std::nullopt; };

    shelf->OnOpenChanged.Listen(*this, [this](bool open) { ShowShelfOpen(open); });
    shelf->OnBoxChanged.Listen(*this, [this](bool open) { ShowBoxOpen(open); });
    shelf->OnPickChanged.Listen(*this, [this](bool picking) { ShowPicking(picking); });
    shelf->box->OnSelectionChanged.Listen(*this, [this](int i) { ShowBoxSelection(i); });
    shelf->OnFocusChanged.Listen(*this, [this](const PlayerCollection::Entry* entry) { ShowShelfFocus(entry); });
    UpdateTides();
}

void DemoUI::Update()
{
    if (Time::Unscaled() >= _nextTide) UpdateTides();
    UpdateBox();
}

Routine DemoUI::Fade(Ref<FadeGroup> group, float to, float seconds)
{
    // If a fade in has number 1 and a fade out begins as number 2, the first finds 2 after its
    // next frame and stops without touching the alpha again.
    const int thisFade = ++_fadesBegun[group.Id()];
    // Starting from the present alpha keeps a fade that cuts another short from jumping.
    const float from = group->alpha;
    group->SetTakesInput(to > 0.5f && group != _hud);
    for (float t = 0; t < 1; t += Time::UnscaledDelta() / seconds) {
        group->alpha = Lerp(from, to, Smoothstep(t));
        co_await NextFrame();
        // The group may have been destroyed during the wait, so it is checked before its id is
        // used.
        if (!group || _fadesBegun[group.Id()] != thisFade) co_return;
    }
    // The loop ends without having drawn t = 1.
    group->alpha = to;
}

void DemoUI::StartFade(Ref<FadeGroup> group, bool in, float seconds)
{
    StartRoutine(Fade(group, in ? 1 : 0, seconds));
}

Routine DemoUI::Follow(Ref<FadeGroup> shade, Ref<FadeGroup> with)
{
    shade->SetTakesInput(false);
    while (shade && with) {
        shade->alpha = with->alpha;
        co_await NextFrame();
    }
}

void DemoUI::AddShade(const UiRect& full, std::string name, Edge edge, float height, float alpha, FadeGroup& with)
{
    // The shade lies in the full layer, outside the group it belongs to, so it has to copy that
    // group's alpha every frame.
    StartRoutine(Follow(Group(Shade(full, std::move(name), edge, height, alpha)), with));
}

}  // namespace Quillmarsh::Demo
