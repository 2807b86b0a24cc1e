#pragma once

#include "Engine/Core/Math.h"

namespace Quillmarsh::Beach {

/// How a soaring bird flies towards a goal: it turns by banking, sinks while it glides, and flaps to win the height
/// back or to catch up. It never stops, so it wheels about a goal that it has reached.
class Flight {
public:
    /// `cruise` is metres per second.
    Flight(float yaw, float cruise) : _yaw(yaw), _cruise(cruise), _speed(cruise) {}

    /// Gives the bird's new position.
    Vec3 Step(Vec3 position, Vec3 goal, float dt);

    Quat Attitude() const;
    bool Flapping() const { return _flapping; }

private:
    void ChooseGait(float shortfall, bool hurried, float dt);

    float _yaw;
    float _cruise;
    float _speed;
    float _turnRate = 0;  ///< Degrees per second.
    float _climb = 0;     ///< Metres per second.
    bool _flapping = false;
    float _gaitTime = 0;  ///< Seconds since it began to flap or to glide.
};

}  // namespace Quillmarsh::Beach
