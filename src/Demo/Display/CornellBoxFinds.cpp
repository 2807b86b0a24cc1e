/*
 * Keeps `_items` in step with the arrangement: an entry, its objects and its loading routine for
 * each compartment that holds a find. Finds come in through AddItem, whose routine LoadModel ends
 * in Fit, and go out through Release. A compartment must be released before it is filled again.
 * Turning a find writes to the arrangement, except for those shown by OpenWith, which carry their
 * own spin.
 */
#include "Audio/ClickSignal.h"
#include "Demo/Display/CornellBox.h"
#include "Demo/Display/KeptModel.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Finds/GlassShadow.h"
#include "Engine/Core/Random.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

using Audio::ClickSignal;

// Degrees either way by which a find is laid askew, as a hand would lay it.
constexpr float MaxTurn = 20;
constexpr float MaxUnstoredTurn = 25;

constexpr float FrostPasses = 0.6f;  ///< Of the light; the rest is scattered.

}  // namespace

const PlayerCollection::Entry* CornellBox::SelectedEntry() const
{
    return SelectedHasFind() ? &_items.at(_selected).entry : nullptr;
}

void CornellBox::Select(int i)
{
    if (i == _selected) return;
    _selected = i;
    if (i < 0) _zoom = 1;
    PlaceOutline();
    ClickSignal::Click(0.45f);
    OnSelectionChanged(i);
}

void CornellBox::PlaceOutline()
{
    if (_isOpen) _set->Outline(_selected < 0 ? std::nullopt : std::optional(Compartment(_selected)));
}

void CornellBox::ChangeSelected()
{
    if (_selected >= 0) OnWantsFind(_selected);
}

void CornellBox::Put(int i, const PlayerCollection::Entry& entry)
{
    BoxArrangement::Put(i, entry, Random::Range(-MaxTurn, MaxTurn));
    if (!_isOpen) return;
    Release(i);
    LoadStored(i);
    // Set directly, since Select does nothing when this compartment is already selected, and
    // listeners must hear that it now holds a find.
    _selected = i;
    PlaceOutline();
    OnSelectionChanged(i);
}

void CornellBox::TakeOutSelected()
{
    if (!SelectedHasFind()) return;
    Release(_selected);
    BoxArrangement::TakeOut(_selected);
    ClickSignal::Click(0.4f);
    OnSelectionChanged(_selected);
}

int CornellBox::SetLayout(const BoxLayouts::Layout& layout)
{
    if (layout.id == Layout().id) return 0;
    const int fellOut = BoxArrangement::SetLayout(layout);
    ReleaseAll();
    Select(-1);
    if (_isOpen) LoadAll();
    ClickSignal::Click(0.6f);
    return fellOut;
}

void CornellBox::OpenWith(std::span<const PlayerCollection::Entry> entries)
{
    Open();
    // Compartments past the last entry keep their stored finds: three entries replace only 0 to 2.
    for (int i = 0; i < std::min(std::ssize(entries), std::ssize(Layout().compartments)); ++i) {
        Release(i);
        AddItem(i, entries[i], AngleAxis(Random::Range(-MaxUnstoredTurn, MaxUnstoredTurn), Forward));
    }
}

void CornellBox::LoadAll()
{
    _set->Divide(Layout());
    for (int i = 0; i < std::ssize(Layout().compartments); ++i)
        LoadStored(i);
}

void CornellBox::LoadStored(int i)
{
    if (const auto* entry = BoxArrangement::EntryOf(BoxArrangement::At(i))) AddItem(i, *entry, std::nullopt);
}

void CornellBox::AddItem(int i, const PlayerCollection::Entry& entry, std::optional<Quat> unstoredSpin)
{
    Item& item = _items[i];
    item.entry = entry;
    item.unstoredSpin = unstoredSpin;
    item.root = _set->Root().AddChild("Box " + entry.asset);
    item.label = _set->AddLabel(i, Compartment(i), entry.asset, entry.Name());
    item.loading = StartRoutine(LoadModel(i));
}

Routine CornellBox::LoadModel(int i)
{
    // The reference holds across the waits because a map doesn't move its items as others are
    // added.
    Item& item = _items.at(i);  // releasing it stops this routine
    KeptModel kept(item.entry, finds ? finds->objectShader : nullptr);
    co_await kept.Load(ModelTier::Examine);
    // Only a missing file leads to the beach tier. If no model loads, the item stays with its
    // label alone.
    if (!kept.FileFound()) co_await kept.Load(ModelTier::Beach);
    if (!kept.Succeeded()) co_return;

    item.model = kept.Instantiate("model", true);
    item.model->SetParent(item.root.Get());
    _set->LightAsIndoors(*item.model);
    // Turns what points up at rest to -z, out of the box, since depth grows with z.
    item.face = AngleAxis(-90, Right) * RestRotationOf(*item.model);
    Fit(i);
}

Quat& CornellBox::SpinOf(int i)
{
    std::optional<Quat>& unstored = _items.at(i).unstoredSpin;
    return unstored ? *unstored : BoxArrangement::At(i).spin;
}

void CornellBox::Fit(int i)
{
    const Item& item = _items.at(i);
    const Quat rotation = SpinOf(i) * item.face;
    // Measured first at full size, and anew for each rotation, as turning a find changes the room
    // it takes. Its middle then goes to the root's origin: a centre at 0.2 and a scale of 0.5 give
    // an offset of -0.1.
    item.model->SetLocal(Vec3(0), rotation, Vec3(1));
    const std::optional<Bounds> bounds =
        LookDev::LookDevObjectSeating::BoundsIn(*item.model, item.root->WorldToLocal());
    if (!bounds) return;

    const auto [centre, scale] = FitInto(Compartment(i), bounds->Size());
    item.model->SetLocal(-bounds->centre * scale, rotation, Vec3(scale));
    item.root->SetLocalPosition(centre);
    _set->ShadeBehind(i, {centre, bounds->extents * scale},
                      item.entry.type == "seaglass" ? GlassLight(item.entry.asset).Rgb() * FrostPasses : Vec3(0));
}

void CornellBox::Release(int i)
{
    const auto found = _items.find(i);
    if (found == _items.end()) return;
    Item& item = found->second;
    // Stopped before the erase, as LoadModel holds a reference to this item.
    item.loading.Stop();
    if (item.root) item.root->Destroy();
    if (item.label) item.label->Destroy();
    _set->ShadeBehind(i, {});
    _items.erase(found);
}

void CornellBox::ReleaseAll()
{
    // Starts from the front each time because Release erases the item. A closed box has no items,
    // so `_set` isn't needed then.
    while (!_items.empty())
        Release(_items.begin()->first);
}

}  // namespace Quillmarsh::Demo
