#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/SceneObject.h"

#include <array>
#include <deque>
#include <optional>

namespace Quillmarsh::LookDev {
class LookDevProfileApplier;
}

namespace Quillmarsh::Beach {

class GroundTiles;

/// Leaves the walker's prints in the sand until a wave or the wind takes them.
///
/// A tile is rebuilt from the beach whenever it is baked, so live prints are kept here and stamped again after
/// every bake. To take a print away, its tiles are baked without it.
class Footprints : public Component {
public:
    static constexpr float Never = std::numeric_limits<float>::max();

    struct Print {
        Vec3 pos{0};
        float yaw = 0;         ///< Radians.
        float side = 1;        ///< +1 for a right foot, -1 for a left.
        float washAt = Never;  ///< Game time, as is `made`.
        float made = 0;
        float life = 0;  ///< Seconds.

        /// 1 for the first quarter of its life, then easing to 0.
        float Depth(float now) const;
    };

    Ref<GroundTiles> tiles;
    Ref<LookDev::LookDevProfileApplier> applier;  ///< Without it no wave washes a print away.
    ShaderPtr stampShader;
    Ref<Transform> walker;  ///< At ground level.
    float stride = 0.36f;   ///< Metres from one print to the next.
    float gauge = 0.17f;    ///< Metres between the left and the right foot.
    int maxPrints = 1200;
    float wetLife = 120;   ///< Seconds.
    float dryLife = 240;   ///< Seconds, in calm air.
    float wetBand = 1.5f;  ///< Metres beyond the waves' reach that count as wet.
    float fadeEvery = 5;   ///< Seconds between stamping the fading prints anew.

    /// Raised with the position, yaw and side of each of the walker's own prints.
    Signal<Vec3, float, float> PrintMade;

    /// Takes other walkers' prints, five numbers each: x, z, yaw, side and age.
    void AddOthers(std::span<const float> flat);
    /// The game time at which the first run-up reaches a mark made `age` seconds ago, or `Never`.
    float WashTime(Vec3 point, float age) const;
    /// The oldest first.
    const std::deque<Print>& Prints() const { return _prints; }

private:
    static constexpr int BatchSize = 64;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void FollowWalker();
    Print MakePrint(Vec3 pos, float yaw, float side, float age) const;
    float LifeAt(Vec3 point) const;
    void Add(const Print& print);
    void Age();
    void QueueRebake(const Print& print);
    void RebakeSome();

    bool EnsureMaterial();
    void Stamp(const Print& print);
    void Restamp(Int2 tile, int slot);
    void DrawBatch(Int2 tile, int slot, int count);

    std::deque<Print> _prints;
    std::optional<Vec2> _lastPosition;
    float _walked = 0;
    float _nextSide = 1;
    float _nextFade = 0;
    std::vector<Int2> _rebakeQueue;
    std::array<Vec4, BatchSize> _batch{};
    MaterialPtr _material;
    PropertyBlock _block;
    Connection _tileBaked;
};

}  // namespace Quillmarsh::Beach
