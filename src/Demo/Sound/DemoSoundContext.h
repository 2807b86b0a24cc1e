#pragma once

#include "Audio/IBeachListener.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Walker/DemoGround.h"
#include "Demo/Walker/WalkBegun.h"
#include "Demo/Walker/WalkerBody.h"

namespace Quillmarsh::Demo {

/// The walker, as the soundscape's listener. What a missing reference would have told is 0.
class DemoSoundContext : public Component, public Audio::IBeachListener {
public:
    Ref<WalkerBody> player;
    Ref<DemoGround> ground;
    Ref<DemoFinds> finds;

    /// Behind the start card the beach is heard softly.
    static float PresenceNow() { return WalkBegun::Started() ? 1 : 0.4f; }

    Vec3 Position() const override { return player ? player->Feet() : Vec3(0); }
    float WalkSpeed() const override { return player ? player->Speed() : 0; }
    float Focus() const override { return finds ? finds->LiftAmount() : 0; }
    float Presence() const override { return PresenceNow(); }
    float ShoreDistance(Vec2 point) const override { return ground ? ground->WaterDistance(point) : 0; }
    float GroundHeight(Vec2 point) const override { return ground ? ground->Height(point) : 0; }
};

}  // namespace Quillmarsh::Demo
