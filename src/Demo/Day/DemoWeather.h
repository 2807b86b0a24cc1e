#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Demo {

/// Puts the day's weather into the game: over the look, as rain and blowing sand around the camera, and as the drift
/// of the clouds.
class DemoWeather : public Component {
public:
    Ref<LookDev::LookDevProfileApplier> applier;
    ShaderPtr rainShader;   ///< Draws the sand's grains too.
    std::int32_t seed = 1;  ///< Another beach has another run of weather.

    bool force = false;  ///< Shows `forced` in place of the day's weather.
    LookDev::WeatherKind forced = LookDev::WeatherKind::Rain;
    bool reviewCycle = false;  ///< Shows each kind in turn for two minutes, rain first.

    int maxDrops = 2500;
    float dropsPerSecond = 3200;  ///< In full rain.
    float fallSpeed = 9;
    Vec2 area{16, 16};  ///< Metres over which the rain falls.

    int maxGrains = 1600;
    float grainsPerSecond = 1400;  ///< In full wind.
    float windSpeed = 6;

    /// Sets `Weather::Current` and `Weather::Today` now, as every frame does.
    void ChooseWeather() const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Rain(float rain);
    void Blow(float wind);
    ParticleSystem& AddStreaks(const std::string& name);
    ParticleSystem& MakeRain();
    ParticleSystem& MakeSand();

    Connection _modifier;
    Ref<ParticleSystem> _rain;
    Ref<ParticleSystem> _sand;
    float _drift = 0;
};

}  // namespace Quillmarsh::Demo
