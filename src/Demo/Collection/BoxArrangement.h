#pragma once

#include "Demo/Collection/BoxLayouts.h"
#include "Demo/Collection/PlayerCollection.h"
#include "Engine/Core/Math.h"

/// What lies in which compartment of the box, and how the box is seen and lit.
///
/// Changes are saved at once, except for the view's angles and what is changed through `At`. Those change in every
/// frame of a drag, and wait for the next `Save`.
namespace Quillmarsh::Demo::BoxArrangement {

inline constexpr std::string_view Key = "qm.box";

/// One compartment's content.
struct Slot {
    std::string asset;
    std::int64_t kept = 0;
    Quat spin = NoRotation;
    QUILLMARSH_FIELDS(asset, kept, spin)

    bool Empty() const { return asset.empty(); }
};

struct Store {
    std::string layout = "nine";
    std::vector<Slot> slots;  ///< By compartment; there may be fewer than the layout has.
    float viewYaw = 12;
    float viewPitch = 6;
    std::string light = "morning";
    std::string wall = "plaster";
    QUILLMARSH_FIELDS(layout, slots, viewYaw, viewPitch, light, wall)
};

const BoxLayouts::Layout& Layout();
/// Returns how many finds had no compartment in the new layout and are back on the shelf.
int SetLayout(const BoxLayouts::Layout& layout);

float ViewYaw();
float ViewPitch();
void SetViewYaw(float degrees);
void SetViewPitch(float degrees);
const std::string& Light();
const std::string& Wall();
void SetLight(std::string_view id);
void SetWall(std::string_view id);

/// Makes the slots up to this one if need be, so keep the index and not the reference.
Slot& At(int compartment);
/// `turn` is degrees about the box's viewing axis.
void Put(int compartment, const PlayerCollection::Entry& entry, float turn);
void TakeOut(int compartment);

bool InBox(const PlayerCollection::Entry& entry);
/// Null for an empty slot, or a find that is no longer in the collection.
const PlayerCollection::Entry* EntryOf(const Slot& slot);

void Save();
void Clear();

}  // namespace Quillmarsh::Demo::BoxArrangement
