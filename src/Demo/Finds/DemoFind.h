#pragma once

#include "Demo/Collection/Rarity.h"
#include "Demo/Finds/FindDeal.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quillmarsh::inline Engine {
class GltfImport;
}

namespace Quillmarsh::Demo {

/// The record of one find, on the object that shows it. `DemoFinds` makes, moves and releases it.
class DemoFind : public Component {
public:
    std::string asset;  ///< The model file's name without ".glb"; "pebble" for a lifted pebble.
    std::string type;
    float wetness = 0;  ///< 0 to 1.

    std::shared_ptr<GltfImport> beachImport;
    std::shared_ptr<GltfImport> examineImport;
    Ref<SceneObject> beachChild;
    Ref<SceneObject> examineChild;       ///< Only while the find is in the hand.
    std::vector<MaterialPtr> materials;  ///< Of both models, the beach model's first.

    Vec3 restPos{0};
    Quat restRot = NoRotation;
    int spot = -1;  ///< Its opening spot or its spot in the cove, if it has one.
    Ref<SceneObject> glow;
    float glowPhase = 0;  ///< Radians.
    DealKey key = NoDealKey;

    bool pebble = false;
    Int2 pebbleCell{0};

    // As the shared beach's server gave them; empty for a find of this device.
    std::string serverId;
    int serverK = 0;
    float serverYaw = 0;
    std::string beachUrl;
    std::string examineUrl;
    std::string tier;

    bool Shared() const { return !serverId.empty(); }
    /// Whether the server made its model.
    bool Generated() const { return !beachUrl.empty(); }
    Rarity::Tier Tier() const { return Rarity::Of(asset, tier); }

    Vec3 Position() const { return Object().Position(); }
    /// The middle of its tap collider, or its position when it has none.
    Vec3 TapCentre() const;
    void SetRim(float strength) const;

    /// Hides the find at once and destroys it with the frame.
    void Discard();
    /// False from the moment of `Discard`, which a `Ref` alone would only tell in the next frame.
    static bool Exists(const Ref<DemoFind>& find) { return find && !find->_discarded; }

private:
    bool _discarded = false;
};

/// "green" of "seaglass_green_02"; empty when the name has one word.
std::string_view SecondWord(std::string_view asset);

}  // namespace Quillmarsh::Demo
