/*
 * Builds the shelf's finds and loads their models. Populate makes a hidden root for each find
 * outside the box and starts a Load, which shares one KeptModel among copies of an asset, fits an
 * instance of it and shows the root. Clear undoes it all.
 */
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float MaxYaw = 40;
constexpr int LoadsBegunPerFrame = 12;  ///< About as many as are in view.

}  // namespace

void DemoShelf::Populate()
{
    _filled = true;
    const auto& entries = PlayerCollection::Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (BoxArrangement::InBox(*entry)) continue;
        SceneObject& root = Scene::Create("Shelf " + entry->asset);
        root.SetActive(false);
        _items.push_back({.entry = *entry, .root = root, .yaw = Random::Range(-MaxYaw, MaxYaw)});
        StartRoutine(Load(ShelfCount() - 1, ModelTier::Beach));
    }
}

void DemoShelf::Clear()
{
    // Comes first, since running loads use `_items` and `_models`.
    StopAllRoutines();
    for (const Item& item : _items)
        if (item.root) item.root->Destroy();
    _items.clear();
    _models.clear();
    _focus = -1;
    _filled = false;
    if (applier) applier->examineDistance = 0;
}

Routine DemoShelf::Load(int index, ModelTier tier)
{
    const bool detail = tier == ModelTier::Examine;
    // Finds 0 to 11 begin at once, 12 to 23 a frame later. Detail doesn't wait.
    for (int turn = detail ? 0 : index / LoadsBegunPerFrame; turn > 0; --turn)
        co_await NextFrame();

    const PlayerCollection::Entry& entry = _items[index].entry;
    std::string address = detail ? entry.examineUrl : entry.beachUrl;
    if (_failedAddresses.contains(address)) co_return;
    KeptModel& kept =
        _models.try_emplace({entry.asset, tier}, entry, finds ? finds->objectShader : nullptr).first->second;
    if (!kept.Succeeded() && !kept.Loading()) {
        co_await kept.Load(tier);
        // Each copy, and each refill of the shelf, would otherwise wait out the same failure again.
        if (!kept.FileFound() && !address.empty()) _failedAddresses.insert(std::move(address));
    }
    while (kept.Loading())
        co_await NextFrame();

    // Looked up only after the waits, as Populate may have grown the vector meanwhile. A find
    // focused twice during one load may have its detail by now, hence the last test.
    Item& item = _items[index];
    if (!kept.Succeeded() || !item.root || (detail && item.detail)) co_return;

    SceneObject& model = kept.Instantiate(detail ? "detail" : "model", false);
    // Before the parent is set, so that the root's own pose stays out of the measured bounds.
    Fit(model);
    model.SetParent(item.root.Get());
    (detail ? item.detail : item.model) = model;
    if (detail && item.model) item.model->SetActive(false);
    item.root->SetActive(true);
}

void DemoShelf::Fit(SceneObject& model) const
{
    model.SetLocalRotation(RestRotationOf(model));
    const std::optional<Bounds> bounds = LookDev::LookDevObjectSeating::BoundsIn(model, Mat4(1));
    if (!bounds) return;
    const Vec3 size = bounds->Size();
    // A longest side of 0.03 gives a scale of 4; the floor keeps a size of zero from dividing.
    const float scale = itemSize / std::max({size.x, size.y, size.z, 1e-4f});
    model.SetLocal(-bounds->centre * scale, model.LocalRotation(), Vec3(scale));
}

}  // namespace Quillmarsh::Demo
