#pragma once

#include "Beach/Ground/Footprints.h"
#include "Demo/Shore/ShoreClient.h"

namespace Quillmarsh::Demo {

/// Shares footprints: sends the walker's own to the server every few seconds, and has other walkers' stamped into
/// the sand.
class ShoreFootprints : public Component {
public:
    Ref<ShoreClient> shore;  ///< The scene's first when unset.
    Ref<Beach::Footprints> footprints;
    float stretchLength = 50;  ///< Metres; must be the server's.
    float sendEvery = 3;       ///< Seconds. A print made after a quiet spell goes out at once.

protected:
    void Update() override;

private:
    struct StretchPrints {
        int k;
        std::vector<float> prints;
    };

    bool Hook();
    void Record(Vec3 position, float yaw, float side);

    std::vector<StretchPrints> _outgoing;  ///< In the order in which the walker entered them.
    float _next = 0;
    bool _hooked = false;
};

}  // namespace Quillmarsh::Demo
