#pragma once

#include "Beach/Ground/PebbleMeshSet.h"
#include "Beach/Model/BeachParams.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quillmarsh::inline Engine {
class Camera;
}

namespace Quillmarsh::LookDev {
class LookDevProfileApplier;
}

namespace Quillmarsh::Beach {

class GroundTiles;

/// Lays real pebbles on the sand around the camera, and finds the one under a tap.
///
/// The CPU never sees a pebble. Before each camera renders, a kernel visits a grid of cells around it and sorts
/// their pebbles into buckets by shape and detail, and each bucket is one indirect draw. Beyond `radius` the ground's
/// texture carries on.
class PebbleScatter : public Component {
public:
    static constexpr int Shapes = PebbleMeshSet::Shapes;
    static constexpr int Levels = PebbleMeshSet::Levels;
    static constexpr int Buckets = Shapes * Levels;
    static constexpr int MaxExclusions = 32;
    static constexpr int MaxTaken = 32;
    static constexpr int PickDim = 8;  ///< A pick searches this many cells each way.

    struct Picked {
        Int2 cell{0};
        Vec3 centre{0};
        Vec3 halfSize{0};
        float yaw = 0;  ///< Radians.
        int shape = 0;

        Quat Rotation() const { return AngleAxis(yaw * Rad2Deg, Up); }
    };
    using PickDone = std::function<void(std::optional<Picked>)>;

    static constexpr float DefaultCellSize = 0.12f;

    ShaderPtr scatter;  ///< With the kernels "ResetArgs", "Scatter", "ClampArgs" and "Pick".
    MaterialPtr material;
    std::shared_ptr<PebbleMeshSet> meshes;
    Ref<LookDev::LookDevProfileApplier> applier;  ///< In the cove: gives the shore map.
    Ref<GroundTiles> tiles;                       ///< On the endless beach: gives the ground.
    BeachParams beach = BeachParams::Default();   ///< Must equal the tiles' beach.
    float radius = 12;                            ///< Metres around the camera.
    float cellSize = DefaultCellSize;             ///< Metres; a cell holds one pebble at most.
    float density = 1;
    float leastCover = 0;  ///< The share of cells filled even on sand, at density 1. The tiles do not shade these.
    Vec2 lodAngular{0.02f, 0.09f};  ///< Diameter over distance above which the middle and the finest mesh are used.
    float bedding = 0.12f;          ///< The share of a pebble's height that lies in the sand.
    int maxPerBucket = 16384;
    bool useShoreMap = true;
    float pickTolerance = 1.5f;  ///< Degrees by which a tap may miss.

    /// Keeps pebbles out of a sphere until it is released or its owner is gone. An owner has one sphere.
    static void Exclude(const Referable& owner, Vec3 centre, float radius);
    static void Release(const Referable& owner);
    /// Hides the pebble of a cell, and shows it again.
    static void Take(Int2 cell);
    static void PutBack(Int2 cell);

    /// Looks for the pebble that a ray points at, near where it meets the sand. `done` is called a frame or more
    /// later. Refused while a pick less than a second old is still busy, and while the component is not live.
    bool Pick(const Ray& ray, Vec3 groundHit, PickDone done);

    /// The pebbles drawn, as of the last count that came back.
    int VisibleCount() const { return _visibleCount; }

private:
    struct PickRequest {
        Ray ray;
        Vec3 groundHit{0};
        PickDone done;  ///< Empty once dispatched.
        float acceptedAt = 0;
        int number = 0;
        bool busy = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BeforeCamera(Camera& camera);
    bool EnsureBuffers();
    void SetView(const Camera& camera);
    void SetHoles(Vec2 eye);
    void SetGround();
    void DispatchPick();
    void Draw(Camera& camera);
    void CountVisible();

    PropertyBlock _values;
    GpuBufferPtr _args;
    GpuBufferPtr _instances;
    GpuBufferPtr _pickOut;
    PickRequest _pick;
    bool _counting = false;
    int _visibleCount = 0;
    Connection _beforeCamera;
};

}  // namespace Quillmarsh::Beach
