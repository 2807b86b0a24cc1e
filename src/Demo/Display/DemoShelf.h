#pragma once

#include "Demo/Display/CornellBox.h"
#include "Demo/Display/KeptModel.h"

#include <set>

namespace Quillmarsh::Demo {

/// Shows the kept finds floating in rows before the walker's eye, newest first.
///
/// The player drags the rows along, and taps a find to bring it forward and turn it over. The box opens from here,
/// and while it wants a find for a compartment the shelf is where that is chosen. What lies in the box is not on
/// the shelf. Nothing is stored, and all models are let go once the shelf has closed.
class DemoShelf : public Component {
public:
    // Each is the first of its kind in the scene when left unset.
    Ref<DemoFinds> finds;
    Ref<WalkerBody> player;
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<CornellBox> box;  ///< When unset, the one on this object, which is added if need be.

    float distance = 0.55f;  ///< Metres from the eye to the rows.
    float cell = 0.17f;      ///< Metres from one find to the next, across and down.
    float itemSize = 0.12f;  ///< The longest side of each find, in metres.
    int rows = 2;
    float focusDistance = 0.34f;  ///< Metres from the eye to the find that is brought forward.
    float focusScale = 1.6f;

    // Each is raised after the change.
    Signal<bool> OnOpenChanged;
    Signal<const PlayerCollection::Entry*> OnFocusChanged;  ///< Null when the find goes back.
    Signal<bool> OnBoxChanged;
    Signal<bool> OnPickChanged;

    bool IsOpen() const { return _isOpen; }
    /// Choosing a find for the box.
    bool Picking() const { return _pickFor >= 0; }
    bool BoxOpen() const { return box && box->IsOpen(); }
    bool BoxShowing() const { return BoxOpen() && !box->Suspended(); }
    int ShelfCount() const { return static_cast<int>(_items.size()); }

    /// Does nothing while a find is being handled.
    void Open();
    void Close();
    void OpenBox();
    void CloseBox();
    /// Sets the box aside, so that a find can be chosen for a compartment.
    void BeginPick(int compartment);
    /// Brings the box back, with the chosen find if there is one.
    void EndPick(std::optional<PlayerCollection::Entry> chosen);
    void CancelPick() { EndPick(std::nullopt); }
    void Unfocus();
    /// Fills the open shelf anew.
    void Refresh();

    /// The walker's gestures, in pixels. They go on to the box while it shows.
    void Tap(Vec2 screenPoint);
    void Drag(Vec2 screenDelta);
    void Zoom(float factor);

private:
    struct Item {
        PlayerCollection::Entry entry;
        Ref<SceneObject> root;    ///< Hidden until the model is in.
        Ref<SceneObject> model;   ///< Of the beach tier.
        Ref<SceneObject> detail;  ///< Of the examine tier, once it has been brought forward.
        Quat spin = NoRotation;   ///< As shown, in the world.
        float yaw = 0;
        Vec3 shownPos{0};  ///< As the head sees it.
        float shownScale = 0;
        bool placed = false;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    void DropFocus();
    void Focus(int index);
    int ItemNear(Vec2 screenPoint) const;

    // DemoShelfItems.cpp
    void Populate();
    void Clear();
    Routine Load(int index, ModelTier tier);
    void Fit(SceneObject& model) const;

    // DemoShelfLayout.cpp
    int Rows() const { return std::max(rows, 1); }
    float ScrollRange() const;
    void Coast(float seconds);
    Vec3 PlaceInRows(int index, float opened) const;
    void LayOut(int index, float opened, float follow);

    std::vector<Item> _items;
    std::map<std::pair<std::string, ModelTier>, KeptModel> _models;  ///< One for all copies of an asset.
    std::set<std::string> _failedAddresses;                          ///< Not asked again until the shelf next opens.
    bool _isOpen = false;
    bool _filled = false;  ///< From opening until it is cleared, also with nothing to show.
    float _open = 0;       ///< How far it has opened, 0 to 1.
    float _scroll = 0;     ///< Metres.
    float _scrollVel = 0;  ///< Metres per second.
    int _focus = -1;
    Quat _focusSpin = NoRotation;
    float _focusZoom = 1;  ///< A share of `focusDistance`.
    int _pickFor = -1;
};

}  // namespace Quillmarsh::Demo
