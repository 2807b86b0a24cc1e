#pragma once

#include "Audio/EventPicker.h"
#include "Audio/IBeachListener.h"
#include "Audio/IGullSky.h"
#include "Audio/SoundscapeSettings.h"
#include "Engine/Sound/AudioSource.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/SwashClock.h"

namespace Quillmarsh::Audio {

/// Plays the beach's recorded sounds: each wave's crash at the moment when the swash breaks at that place, pebbles in
/// the backwash, a bore rolling past a wader's legs, gulls, and by day a crowd far off.
class BeachSoundscape : public Component, public SoundscapeSettings {
public:
    Ref<LookDev::LookDevProfileApplier> applier;
    Ref<Component> listener;  ///< An `IBeachListener`.
    Ref<Component> gullSky;   ///< An `IGullSky`; without one, gulls are only heard.
    SoundBankPtr waves;
    SoundBankPtr pebbles;
    SoundBankPtr gulls;
    SoundBankPtr crowds;

    /// From 0, on the beach, to 1, well out in the water.
    float Wading() const { return _wade; }
    /// The phase of the swash at which a bore passes the listener's legs, or -1 when none does.
    float PassPhase() const { return _passPhase; }

private:
    static constexpr Vec2 AlongAxis{0.34f, 0.94f};
    static constexpr double Never = -1e9;

    /// A source, and the gain that its sound was started with.
    struct Speaker {
        Ref<AudioSource> source;
        float gain = 0;
    };

    /// A place on the water line. Its sources take turns, since one wave still hisses when the next one swells.
    struct WaveVoice {
        Ref<SceneObject> transform;
        std::array<Speaker, 4> sources;
        std::size_t next = 0;
        float offset = 0;  ///< Metres along the shore from the listener.
        double lastCrash = Never;
        bool placed = false;
    };

    struct GullVoice : Speaker {
        Ref<Transform> follow;
    };

    /// As the sea publishes them.
    struct Bores {
        bool rolling;
        float fraction;  ///< The last part of each cycle, in which they roll in,
        float distance;  ///< from this many metres out.
    };

    void Start() override;
    void Update() override;
    static AudioSource& Source3D(SceneObject& parent, std::string name, float minDistance, float maxDistance);
    AudioSource& WideSource(std::string name, float blend, float spread, float minDistance);
    float Hour() const { return applier->useDayCycle ? applier->hour : 12; }
    const IGullSky* Sky() const { return gullSky ? _sky : nullptr; }

    // SoundscapeWaves.cpp
    void AddWaveSources();
    void UpdateWaves(const LookDev::SwashClock& swash);
    void PlaceVoice(WaveVoice& voice, Vec2 toTheBores);
    void ScheduleCrash(WaveVoice& voice, const LookDev::SwashClock& swash, float phase);
    void UpdatePass(const LookDev::SwashClock& swash, const Bores& bores, float out);
    void Play(Speaker& speaker, const SoundBank::Event& event, double peakIn, float gain) const;
    const SoundBank::Event* PickWave();
    float RoleWeight(const SoundBank::Event& event) const;
    Vec2 ShoreGradient(Vec2 point) const;
    Vec2 Seaward(Vec2 point) const;
    Vec3 WaterlinePoint(float offset) const;

    // SoundscapeGulls.cpp
    void AddGullSources();
    void UpdateGulls();
    void Call(float activity);
    void CallAt(Vec3 at, float delay, const Ref<Transform>& bird);
    Vec3 GullSpot(float minDistance) const;
    float Cutoff(Vec3 at) const;
    void UpdateFlyover(float activity);
    void StartFlyover();

    // SoundscapeCrowd.cpp
    void AddCrowdSources();
    void UpdateCrowd();

    const IBeachListener* _l = nullptr;
    const IGullSky* _sky = nullptr;
    std::optional<EventPicker> _wavePick, _pebblePick, _gullPick, _flyPick, _crowdPick;
    float _duck = 1;

    std::vector<WaveVoice> _waves;
    Vec2 _seaFallback{0};
    float _wade = 0;
    std::array<Speaker, 2> _pass;
    std::size_t _passNext = 0;
    double _lastPass = Never;
    float _passPhase = -1;

    std::array<GullVoice, 6> _gulls;
    float _nextGull = 0;
    float _disturb = 0;
    Speaker _flyer;
    Vec3 _flyVel{0};
    float _flyEnd = 0;
    std::vector<float> _flyCalls;  ///< Game times, the earliest first.
    float _nextFlyover = 0;

    std::array<Ref<AudioSource>, 2> _crowd;
    int _crowdNext = -1;
};

}  // namespace Quillmarsh::Audio
