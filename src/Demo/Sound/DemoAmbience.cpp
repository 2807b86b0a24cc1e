/*
 * Turns the walker's place, gaze and wading and the weather into the synthesizer's atomics, once
 * per frame. The synthesizer is shared with the audio source and starts with all gains at 0, so
 * only clicks can sound until the first full update. `KeepTime` compares its clock with the game's
 * and asks for a small change of speed or for a jump.
 */
#include "Demo/Sound/DemoAmbience.h"

#include "Beach/Model/BeachFunction.h"
#include "Demo/Sound/DemoSoundContext.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/Weather.h"

namespace Quillmarsh::Demo {
namespace {

namespace Weather = LookDev::Weather;

/// One value that is not a number would stay in the filters for good.
float Finite(float value, float fallback = 0)
{
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

void DemoAmbience::Start()
{
    auto& source = Object().GetOrAdd<AudioSource>();
    source.synthesizer = _synth;
    source.Play();
}

void DemoAmbience::Update()
{
    if (!player || !player->head || !ground) return;
    if (!_scape) _scape = Scene::First<Audio::BeachSoundscape>();

    const Situation now{.lift = finds ? finds->LiftAmount() : 0,
                        .toWater = std::max(ground->WaterDistance(Flat(player->Feet())), 0.0f),
                        .pitch = EulerAngles(player->head->LocalRotation()).x,
                        .wade = _scape ? _scape->Wading() : 0};
    SetLevels(now);
    if (const LookDev::LookDevProfile* profile = applier ? applier->Current() : nullptr) KeepTime(*profile);
    // The exchange is reached only once the synthesizer has gone bad, so the warning comes once
    // per component.
    if (_synth->WentBad() && !std::exchange(_told, true)) Complain(now);
}

void DemoAmbience::SetLevels(const Situation& now)
{
    // At full lift, -6 dB about halves the level.
    const float level = volume * DbToGain(focusDuckDb * now.lift) * DemoSoundContext::PresenceNow();
    const float exposure = Lerp(0.55f, 0.25f, (now.pitch + 10) / 60);  // looking up lets more wind in
    const float rain = Clamp01(Weather::Current.rain / Weather::FullRain);

    _synth->surfGain = Finite(level * surfLevel * Lerp(1, 0.35f, now.toWater / 12));
    _synth->windGain = Finite(level * exposure * (1 + 1.4f * Clamp01(Weather::Wind())));
    _synth->windiness = Finite(Weather::Wind());
    _synth->sloshGain = Finite(level * now.wade * sloshLevel);
    _synth->passPhase = Finite(_scape ? _scape->PassPhase() : -1, -1);
    _synth->rainGain = Finite(level * 0.9f * rain);
    _synth->rainDensity = Finite(rain);
    _synth->muffle = Finite(Weather::Muffle());
}

void DemoAmbience::KeepTime(const LookDev::LookDevProfile& profile)
{
    constexpr double TooFarToDrift = 2;
    // A NaN has to stay the first argument: `std::max` then returns it, and `Finite` makes it 9.
    // The synthesizer divides by the period, hence the lower limit.
    const float period = Finite(std::max(profile.swashPeriod, 1.0f), 9);
    _synth->swashPeriod = period;
    _synth->runup = Finite(Clamp(profile.swashRunupFraction, 0.05f, 0.9f), 0.3f);

    using namespace Beach::BeachFunction;
    // The lag is a share of a period, so the clock over the period gives the phase where the
    // walker stands.
    const double target = double{Time::Now()} + AlongShore(Flat(player->Feet())) * AlongLag * period;
    const double behind = target - _synth->Clock();
    // At 4% extra speed, 2 s already take about 50 s to make up, so anything beyond that jumps.
    const bool jump = std::isfinite(behind) && std::abs(behind) > TooFarToDrift;
    _synth->drift = jump ? 0 : Finite(static_cast<float>(behind));
    if (!jump) return;
    // The target goes in before the flag, or the audio thread could jump to an old one.
    _synth->resyncTo = target;
    _synth->resync = true;
}

void DemoAmbience::Complain(const Situation& now) const
{
    // The synthesizer's inputs have been through `Finite`, so a bad source shows only in the
    // situation's raw values at the end.
    const AmbienceSynth& s = *_synth;
    Log::Warning("[Ambience] the sound went NaN and was restarted: surf {} wind {} slosh {} rain {} "
                 "muffle {} period {} runup {} pass {} drift {} resyncTo {} time {} "
                 "lift {} toWater {} pitch {} wade {}",
                 s.surfGain.load(), s.windGain.load(), s.sloshGain.load(), s.rainGain.load(), s.muffle.load(),
                 s.swashPeriod.load(), s.runup.load(), s.passPhase.load(), s.drift.load(), s.resyncTo.load(), s.Clock(),
                 now.lift, now.toWater, now.pitch, now.wade);
}

}  // namespace Quillmarsh::Demo
