/*
 * Sets up the listener, the beach soundscape and the ambience. Both sound sources lean on one
 * DemoSoundContext, which gathers the walker, the ground and the finds, so these must be in the
 * scene before.
 */
#include "Beach/Critters/Birds/SkyGulls.h"
#include "Demo/Sound/DemoAmbience.h"
#include "Demo/Sound/DemoSoundContext.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

using namespace Audio;
using namespace Demo;

void AddSound(Shore /*shore*/)
{
    SceneObject& root = Scene::Create("Sound");
    auto& context = root.Add<DemoSoundContext>();
    // The walker and its head must exist by now: both are dereferenced below to carry the
    // listener.
    context.player = Scene::First<WalkerBody>();
    context.ground = Scene::First<DemoGround>();
    context.finds = Scene::First<DemoFinds>();
    // On the walker, not on a camera: the beach is still heard while the box shows.
    context.player->head->Add<AudioListener>();

    auto& soundscape = root.AddChild("Soundscape").Add<BeachSoundscape>();
    soundscape.applier = Scene::First<LookDev::LookDevProfileApplier>();
    soundscape.listener = context;
    // AddLife makes the sky gulls on both shores, and has to run before this lookup.
    soundscape.gullSky = Scene::First<Beach::SkyGulls>();
    soundscape.waves = SoundBank::Load("waves");
    soundscape.pebbles = SoundBank::Load("pebbles");
    soundscape.gulls = SoundBank::Load("gulls");
    soundscape.crowds = SoundBank::Load("crowds");
    soundscape.strengthDb = {-10, 2};
    soundscape.gullVolume = 0.55f;
    soundscape.crowdVolume = 0.12f;

    // Takes its references from the context and the soundscape, so that all three work with the
    // same objects.
    auto& ambience = root.AddChild("Ambience").Add<DemoAmbience>();
    ambience.player = context.player;
    ambience.ground = context.ground;
    ambience.finds = context.finds;
    ambience.applier = soundscape.applier;
    ambience.volume = 0.22f;
    ambience.surfLevel = 0.9f;
}

}  // namespace Quillmarsh::Scenes
