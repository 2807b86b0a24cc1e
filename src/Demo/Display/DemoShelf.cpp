/*
 * Runs the shelf's states: closed, rows, one find brought forward, the box showing, and picking a
 * find with the box set aside. Gestures go to whichever is in force. `_focus` and `_pickFor` are
 * -1 for none, and LateUpdate moves the finds to suit. Opening or closing the box's part in this
 * refills the rows where its contents matter, as finds in the box are left out of them.
 */
#include "Demo/Display/DemoShelf.h"

#include "Audio/ClickSignal.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {
namespace {

using Audio::ClickSignal;

constexpr float TapReach = 0.1f;  ///< Of the screen's height.
constexpr float ClosestZoom = 0.5f;

}  // namespace

void DemoShelf::OnCreate()
{
    if (!finds) finds = Scene::First<DemoFinds>();
    if (!player) player = Scene::First<WalkerBody>();
    if (!applier) applier = Scene::First<LookDev::LookDevProfileApplier>();
    if (!box) box = Object().GetOrAdd<CornellBox>();
    box->OnWantsFind.Listen(*this, [this](int compartment) { BeginPick(compartment); });
}

void DemoShelf::Open()
{
    if (_isOpen || (finds && finds->Busy())) return;
    // Set before Refresh, which does nothing on a closed shelf.
    _isOpen = true;
    _failedAddresses.clear();
    Refresh();
    ClickSignal::Click(0.5f);
    OnOpenChanged(true);
}

void DemoShelf::Close()
{
    if (!_isOpen) return;
    // Comes first, while `_isOpen` still holds, because it refills the shelf. The rows then shrink
    // away in LateUpdate, which clears them at the end.
    CloseBox();
    _isOpen = false;
    DropFocus();
    ClickSignal::Click(0.4f);
    OnOpenChanged(false);
}

void DemoShelf::OpenBox()
{
    if (!_isOpen || BoxOpen()) return;
    if (_focus >= 0) Unfocus();
    box->Open();
    ClickSignal::Click(0.6f);
    OnBoxChanged(true);
}

void DemoShelf::CloseBox()
{
    if (!BoxOpen()) return;
    CancelPick();
    box->Close();
    Refresh();
    ClickSignal::Click(0.4f);
    OnBoxChanged(false);
}

void DemoShelf::BeginPick(int compartment)
{
    if (!BoxOpen() || Picking()) return;
    _pickFor = compartment;
    box->Suspend(true);
    Refresh();
    OnPickChanged(true);
}

// Takes `chosen` as a copy, since Tap passes an entry of `_items` and Refresh empties that.
void DemoShelf::EndPick(std::optional<PlayerCollection::Entry> chosen)
{
    if (!Picking()) return;
    const int compartment = std::exchange(_pickFor, -1);
    DropFocus();
    box->Suspend(false);
    if (chosen) box->Put(compartment, *chosen);
    // After Put, so that the chosen find leaves the rows.
    Refresh();
    OnPickChanged(false);
}

void DemoShelf::Refresh()
{
    if (!_isOpen) return;
    Clear();
    _scroll = _scrollVel = 0;
    Populate();
}

void DemoShelf::Focus(int index)
{
    _focus = index;
    _focusZoom = 1;
    _focusSpin = NoRotation;
    if (!_items[index].detail) StartRoutine(Load(index, ModelTier::Examine));
    ClickSignal::Click(0.7f);
    OnFocusChanged(&_items[index].entry);
}

void DemoShelf::Unfocus()
{
    _focus = -1;
    ClickSignal::Click(0.5f);
    OnFocusChanged(nullptr);
}

void DemoShelf::DropFocus()
{
    if (std::exchange(_focus, -1) >= 0) OnFocusChanged(nullptr);
}

void DemoShelf::Tap(Vec2 screenPoint)
{
    if (BoxShowing()) return box->Tap(screenPoint);
    if (_focus >= 0) return Unfocus();

    const int index = ItemNear(screenPoint);
    if (index < 0) return;
    if (Picking())
        EndPick(_items[index].entry);
    else
        Focus(index);
}

int DemoShelf::ItemNear(Vec2 screenPoint) const
{
    int nearest = -1;
    // Shrinks with each hit, so the nearest find wins. On a screen 1000 pixels high it starts at
    // 100, and a find 60 away then leaves room only for nearer ones.
    float reach = TapReach * Screen::Height();
    for (int i = 0; i < ShelfCount(); ++i) {
        const Ref<SceneObject>& root = _items[i].root;
        if (!root || !root->Active()) continue;
        const Vec3 seen = player->Camera()->WorldToScreen(root->Position());
        const float off = length(Vec2(seen) - screenPoint);
        if (seen.z <= 0 || off >= reach) continue;
        nearest = i;
        reach = off;
    }
    return nearest;
}

void DemoShelf::Drag(Vec2 screenDelta)
{
    if (BoxShowing()) return box->Drag(screenDelta);
    if (_focus >= 0) {
        _focusSpin = SpunByDrag(_focusSpin, screenDelta, player->head->Rotation());
        return;
    }

    // The height of the view at the rows' distance: 0.55 m and a field of 60 degrees see 0.635 m,
    // so 100 of 1000 pixels make 0.0635 m.
    const float metresSeen = 2 * distance * std::tan(player->Camera()->fieldOfView / 2 * Deg2Rad);
    const float moved = screenDelta.x * metresSeen / Screen::Height();
    _scroll -= moved;
    // The floor keeps a frame of no length from dividing by zero.
    _scrollVel = -moved / std::max(Time::UnscaledDelta(), 0.001f);
}

void DemoShelf::Zoom(float factor)
{
    if (BoxShowing())
        box->Zoom(factor);
    else if (_focus >= 0)
        _focusZoom = Clamp(_focusZoom * factor, ClosestZoom, 1);
}

}  // namespace Quillmarsh::Demo
