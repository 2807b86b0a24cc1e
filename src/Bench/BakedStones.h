#pragma once

#include "Beach/Ground/PebbleMeshSet.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::Bench {

/// Stones that were laid out beforehand, each with its mesh chosen once: what the pebble scatter is measured against.
class BakedStones : public Component {
public:
    /// As the pebbles' shader takes it.
    struct Stone {
        Vec3 centre;
        float yaw;  ///< Radians.
        Vec3 halfSize;
        float swashDistance;  ///< At still water.
    };
    static_assert(sizeof(Stone) == DrawCall::InstanceRecordSize);

    /// The stones of each of the meshes of a `PebbleMeshSet`.
    using Layout = std::array<std::vector<Stone>, Beach::PebbleMeshSet::Shapes * Beach::PebbleMeshSet::Levels>;

    BakedStones(const Layout& layout, const Beach::PebbleMeshSet& meshes, const MaterialPtr& material);

private:
    void LateUpdate() override;

    std::vector<DrawCall> _draws;
};

}  // namespace Quillmarsh::Bench
