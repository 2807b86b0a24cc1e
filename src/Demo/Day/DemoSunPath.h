#pragma once

#include "LookDev/Look/LookDevProfileApplier.h"

namespace Quillmarsh::Demo {

class DemoFinds;
class WalkerBody;

/// Moves the sun and the moon along their paths, and fades the sun's daily arc into the sky when the walker stands
/// still and looks up.
class DemoSunPath : public Component {
public:
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<WalkerBody> player;
    Ref<DemoFinds> finds;  ///< The arc stays hidden while a find is handled.
    float settle = 0.6f;   ///< Seconds of looking up before the arc shows.
    float fadeTime = 1;
    float lookUp = 3;  ///< Degrees above the horizon that count as looking up.
    bool forceShow = false;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool WatchingTheSky() const;

    Connection _modifier;
    float _stillTime = 0;
    float _fade = 0;
};

}  // namespace Quillmarsh::Demo
