#pragma once

#include "Demo/Collection/BoxArrangement.h"
#include "Demo/Display/BoxSet.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Core/Files.h"
#include "LookDev/Look/LookDevProfileApplier.h"

#include <map>

namespace Quillmarsh::Demo {

class DemoFinds;

/// A collector's box on a wall, in which the player arranges kept finds and takes a picture of them.
///
/// It is a small set far above the beach. While it shows, its camera replaces the walker's and its look the day's;
/// hiding it puts both back. What lies where is kept in `BoxArrangement`. Compartments go by their number in the
/// layout, and -1 is none.
class CornellBox : public Component, public BoxMeasures, public BoxLooks {
public:
    // Each is the first of its kind in the scene when left unset.
    Ref<DemoFinds> finds;
    Ref<WalkerBody> player;
    Ref<LookDev::LookDevProfileApplier> applier;

    float margin = 0.3f;  ///< Around the box on the screen, as a share of its size: room for buttons and words.
    float pictureMargin = 0.12f;
    Vec2 yawRange{-32, 32};
    Vec2 pitchRange{-12, 22};
    float shadowDistance = 1.5f;  ///< Short, so that shadows are sharp at this scale.
    float panel = 0;              ///< The share of the screen's width that the interface covers on the right.

    Signal<int> OnSelectionChanged;
    /// A compartment wants a find from the shelf.
    Signal<int> OnWantsFind;

    bool IsOpen() const { return _isOpen; }
    /// Open, but set aside while a find is chosen.
    bool Suspended() const { return _suspended; }
    /// Null until the box is first opened.
    Camera* BoxCamera() const { return _set ? &_set->View() : nullptr; }
    const BoxLayouts::Layout& Layout() const { return BoxArrangement::Layout(); }
    Rect Compartment(int i) const { return RectOf(Layout(), i); }

    void Open();
    void Close();
    void Suspend(bool aside);
    void SetLight(std::string_view id);
    void SetWall(std::string_view id);

    // What is in it: CornellBoxFinds.cpp

    int Selected() const { return _selected; }
    bool SelectedHasFind() const { return _items.contains(_selected); }
    /// Null unless `SelectedHasFind`.
    const PlayerCollection::Entry* SelectedEntry() const;
    /// The compartments that hold a find, loaded or not.
    int Filled() const { return static_cast<int>(_items.size()); }

    void Select(int i);
    void ChangeSelected();
    void Put(int i, const PlayerCollection::Entry& entry);
    void TakeOutSelected();
    /// Returns how many finds went back to the shelf.
    int SetLayout(const BoxLayouts::Layout& layout);
    /// Opens with these finds in the first compartments, and stores nothing of them.
    void OpenWith(std::span<const PlayerCollection::Entry> entries);

    // How it is seen: CornellBoxView.cpp

    void Tap(Vec2 screenPoint);
    /// Turns the selected find, or else the view.
    void Drag(Vec2 screenDelta);
    void Zoom(float factor) { _zoom = Clamp(_zoom * factor, ClosestZoom, 1); }
    int CompartmentAt(Vec2 screenPoint) const;
    /// The middle of a compartment's left or right edge, in pixels.
    Vec2 ScreenEdgeOf(int i, bool right) const;

    /// A PNG of the box alone, with the watermark.
    Result<Bytes> Capture(int width, int height);
    /// Writes the picture to the cache and hands it to the share sheet.
    void Share();

private:
    struct Item {
        PlayerCollection::Entry entry;
        std::optional<Quat> unstoredSpin;  ///< Of a find that has no slot in the arrangement.
        Ref<SceneObject> root;
        Ref<SceneObject> model;  ///< None until it has loaded.
        Ref<SceneObject> label;
        Quat face = NoRotation;  ///< Shows its broad side through the glass.
        RoutineHandle loading;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override { _set.reset(); }

    void Show();
    void Hide();
    void ApplyLooks();
    void SaveIfDirty();

    void LoadAll();
    void LoadStored(int i);
    void AddItem(int i, const PlayerCollection::Entry& entry, std::optional<Quat> unstoredSpin);
    Routine LoadModel(int i);
    Quat& SpinOf(int i);
    void Fit(int i);
    void Release(int i);
    void ReleaseAll();
    void PlaceOutline();

    void Frame(bool forPicture);
    /// Within `yawRange` and `pitchRange`.
    void TurnView(Vec2 degrees) const;

    std::optional<BoxSet> _set;
    LookDev::LookDevProfilePtr _profile = std::make_shared<LookDev::LookDevProfile>();
    std::optional<float> _savedShadowDistance;
    std::map<int, Item> _items;
    bool _isOpen = false;
    bool _suspended = false;
    bool _dirty = false;  ///< The view or a find has been turned since the last save.
    int _selected = -1;
    float _zoom = 1;
};

}  // namespace Quillmarsh::Demo
