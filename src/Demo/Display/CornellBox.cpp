/*
 * Swaps the box's small set, camera and light for the walker's and the day's, and puts them back.
 * Open and Suspend(false) end in Show, Close and Suspend(true) in Hide; both need `_set`, which
 * the first Open makes and later ones use again. Looks come from the stored arrangement, so a
 * change of light or wall is stored first and then applied.
 */
#include "Demo/Display/CornellBox.h"

#include "Audio/ClickSignal.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {

void CornellBox::OnCreate()
{
    if (!finds) finds = Scene::First<DemoFinds>();
    if (!player) player = Scene::First<WalkerBody>();
    if (!applier) applier = Scene::First<LookDev::LookDevProfileApplier>();
}

void CornellBox::LateUpdate()
{
    if (_isOpen && !_suspended) Frame(false);
}

void CornellBox::Open()
{
    if (_isOpen) return;
    _isOpen = true;
    _suspended = false;
    _zoom = 1;
    _selected = -1;
    if (!_set) _set.emplace(*this, player ? player->Camera() : nullptr);
    TurnView(Vec2(0));  // from stored angles beyond its limits, the box could be hidden behind its wall
    // Must come before LoadAll, because a model that loads takes the light last applied to the
    // set.
    ApplyLooks();
    LoadAll();
    Show();
}

void CornellBox::Close()
{
    if (!_isOpen) return;
    _isOpen = false;
    _suspended = false;
    _selected = -1;
    SaveIfDirty();
    ReleaseAll();
    Hide();
}

void CornellBox::Suspend(bool aside)
{
    if (!_isOpen || aside == _suspended) return;
    _suspended = aside;
    if (!aside) return Show();
    SaveIfDirty();
    Hide();
}

void CornellBox::Show()
{
    _set->Root().SetActive(true);
    if (applier) {
        applier->overrideProfile = _profile;
        applier->examineDistance = 0;
        applier->Apply();
    }
    // Saved only if nothing is saved yet. A second Show without a Hide between would otherwise
    // keep the box's own distance in place of the beach's.
    if (!_savedShadowDistance)
        _savedShadowDistance = std::exchange(Environment::Current().shadowDistance, shadowDistance);
    Frame(false);
    _set->View().SetEnabled(true);
    if (player && player->Camera()) player->Camera()->SetEnabled(false);
}

void CornellBox::Hide()
{
    // The set's objects may have gone with the scene, but camera, profile and shadows must still
    // be put back.
    if (_set->Standing()) {
        _set->Root().SetActive(false);
        _set->View().SetEnabled(false);
    }
    if (player && player->Camera()) player->Camera()->SetEnabled(true);
    if (applier) applier->overrideProfile = nullptr;
    // Its own update may be over for this frame, and the beach must not be drawn in the room's light.
    if (applier && applier->Live()) applier->Apply();
    if (_savedShadowDistance) Environment::Current().shadowDistance = *_savedShadowDistance;
    _savedShadowDistance.reset();
}

void CornellBox::SetLight(std::string_view id)
{
    if (id == BoxArrangement::Light()) return;
    BoxArrangement::SetLight(id);
    ApplyLooks();
    Audio::ClickSignal::Click(0.5f);
}

void CornellBox::SetWall(std::string_view id)
{
    if (id == BoxArrangement::Wall()) return;
    BoxArrangement::SetWall(id);
    ApplyLooks();
    Audio::ClickSignal::Click(0.5f);
}

void CornellBox::ApplyLooks()
{
    const LightLook& light = LightOf(BoxArrangement::Light());
    *_profile = ProfileFor(light);
    if (!_set) return;
    _set->ApplyLooks(light, WallOf(BoxArrangement::Wall()));
    // Only for models already in; one still loading gets this from LoadModel.
    for (const auto& [i, item] : _items)
        if (item.model) _set->LightAsIndoors(*item.model);
}

void CornellBox::SaveIfDirty()
{
    // Cleared in the same step, so a Close after a Suspend doesn't save again.
    if (std::exchange(_dirty, false)) BoxArrangement::Save();
}

}  // namespace Quillmarsh::Demo
