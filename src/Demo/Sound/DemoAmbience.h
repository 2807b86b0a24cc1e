#pragma once

#include "Audio/BeachSoundscape.h"
#include "Audio/ClickSignal.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/Sound/AmbienceSynth.h"

namespace Quillmarsh::Demo {

/// The unbroken bed of sound under the recorded events. Works out its levels from the walker and the weather once per
/// frame, for an `AmbienceSynth` that plays on the object's audio source. Without a walker and a ground it only clicks.
class DemoAmbience : public Component, public Audio::ClickSignal {
public:
    Ref<WalkerBody> player;
    Ref<DemoGround> ground;
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<DemoFinds> finds;  ///< Lifting a find ducks the ambience.
    float volume = 0.6f;
    float surfLevel = 1;  ///< Less when recorded waves play on top.
    float focusDuckDb = -6;
    float sloshLevel = 0.5f;  ///< Of the water around a wader's legs.

private:
    /// What the levels follow from.
    struct Situation {
        float lift;
        float toWater;  ///< Metres.
        float pitch;    ///< Of the head, in degrees below the horizon.
        float wade;
    };

    void Start() override;
    void Update() override;

    void SetLevels(const Situation& now);
    void KeepTime(const LookDev::LookDevProfile& profile);
    void Complain(const Situation& now) const;

    std::shared_ptr<AmbienceSynth> _synth = std::make_shared<AmbienceSynth>();
    Ref<Audio::BeachSoundscape> _scape;
    bool _told = false;
};

}  // namespace Quillmarsh::Demo
