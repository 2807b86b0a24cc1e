/*
 * Keeps the box's arrangement in one store, read from the preferences as JSON text and written
 * back whole. Every function works on that store through s_loaded. Read mends what it finds, so
 * the rest can rely on slots that fit the layout and on spins of unit length. A slot names its
 * find by asset and kept together, and the collection is searched for that pair when the entry is
 * needed.
 */
#include "Demo/Collection/BoxArrangement.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Platform/Preferences.h"

#include <cassert>

namespace Quillmarsh::Demo::BoxArrangement {
namespace {

/// A spin as it was stored, unless that is no rotation.
Quat AsRotation(Quat spin)
{
    // A spin of length 2 is halved to length 1. One of length near zero has no direction to keep
    // and becomes NoRotation, which also avoids dividing by zero.
    constexpr float Tolerance = 1e-4f;
    const float size = length(spin);
    if (!std::isfinite(size) || size < Tolerance) return NoRotation;
    return std::abs(size - 1) < Tolerance ? spin : spin / size;
}

/// Angles need no mending: a number that is no finite float does not read, which leaves its default.
Store Read()
{
    // Text that does not read as a store gives a default one, so the box starts empty.
    Result<Store> store = ReadRecord<Store>(Preferences::GetText(Key));
    if (!store) return {};
    // A find in a slot beyond the layout would be neither in the box nor on the shelf.
    store->slots.resize(std::min(store->slots.size(), BoxLayouts::Get(store->layout).compartments.size()));
    for (Slot& slot : store->slots)
        slot.spin = AsRotation(slot.spin);
    return std::move(*store);
}

// Making a Loaded is what reads the preferences.
struct Loaded {
    Store store = Read();
};

PerRun<Loaded> s_loaded;

bool Holds(const Slot& slot, const PlayerCollection::Entry& entry)
{
    // Both parts must match. The check for an empty slot comes first, so its default values match
    // no entry.
    return !slot.Empty() && slot.kept == entry.kept && slot.asset == entry.asset;
}

}  // namespace

const BoxLayouts::Layout& Layout()
{
    return BoxLayouts::Get(s_loaded->store.layout);
}

// Finds keep their compartment's index. Going from nine slots to the five of "shelves" drops the
// last four, and those that held a find are counted.
int SetLayout(const BoxLayouts::Layout& layout)
{
    Store& store = s_loaded->store;
    store.layout = layout.id;
    int fallenOut = 0;
    for (; store.slots.size() > layout.compartments.size(); store.slots.pop_back())
        if (!store.slots.back().Empty()) ++fallenOut;
    Save();
    return fallenOut;
}

float ViewYaw()
{
    return s_loaded->store.viewYaw;
}

float ViewPitch()
{
    return s_loaded->store.viewPitch;
}

void SetViewYaw(float degrees)
{
    s_loaded->store.viewYaw = degrees;
}

void SetViewPitch(float degrees)
{
    s_loaded->store.viewPitch = degrees;
}

const std::string& Light()
{
    return s_loaded->store.light;
}

const std::string& Wall()
{
    return s_loaded->store.wall;
}

void SetLight(std::string_view id)
{
    s_loaded->store.light = id;
    Save();
}

void SetWall(std::string_view id)
{
    s_loaded->store.wall = id;
    Save();
}

Slot& At(int compartment)
{
    assert(compartment >= 0);
    std::vector<Slot>& slots = s_loaded->store.slots;
    // With two slots, asking for compartment 5 makes six, the new ones empty. Slots are made even
    // when the caller only reads.
    if (compartment >= std::ssize(slots)) slots.resize(compartment + 1);
    return slots[compartment];
}

void Put(int compartment, const PlayerCollection::Entry& entry, float turn)
{
    // Replaces whatever lay there, together with its spin.
    At(compartment) = {entry.asset, entry.kept, AngleAxis(turn, Forward)};
    Save();
}

void TakeOut(int compartment)
{
    At(compartment) = {};
    Save();
}

bool InBox(const PlayerCollection::Entry& entry)
{
    return std::ranges::any_of(s_loaded->store.slots, [&](const Slot& slot) { return Holds(slot, entry); });
}

// An entry that has left the collection leaves its slot filled, so callers must expect null for a
// slot that is not empty.
const PlayerCollection::Entry* EntryOf(const Slot& slot)
{
    for (const PlayerCollection::Entry& entry : PlayerCollection::Entries())
        if (Holds(slot, entry)) return &entry;
    return nullptr;
}

void Save()
{
    // Writes the whole store, so any save also carries view angles and slot changes that were
    // still waiting.
    Preferences::SetText(Key, WriteRecord(s_loaded->store));
    Preferences::Flush();
}

void Clear()
{
    // Layout, view, light and wall go back to their defaults too, not just the slots.
    s_loaded->store = {};
    Save();
}

}  // namespace Quillmarsh::Demo::BoxArrangement
