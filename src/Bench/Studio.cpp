/*
 * Loads a scene, finds its profile applier and camera rig, and puts both in their starting state.
 * Enter does not report a failed load, so call Of afterwards.
 */
#include "Bench/Studio.h"

#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Bench {

Routine Studio::Enter(std::string scene)
{
    if (Scene::Name() == scene || !Scene::Load(scene)) co_return;
    // The load may finish in a later frame, so wait until the name changes.
    while (Scene::Name() != scene)
        co_await NextFrame();
    co_await NextFrame();  // The frame that built it is long, and would use up the warm-up.
}

Result<Studio> Studio::Of(const std::string& scene)
{
    if (Scene::Name() != scene) return Failure{"there is no scene named " + scene};
    const Studio studio{Scene::First<LookDev::LookDevProfileApplier>(), Scene::First<LookDevCameraRig>()};
    if (!studio.applier) return Failure{scene + " has no profile applier"};
    if (!studio.rig) return Failure{scene + " has no camera rig"};
    return studio;
}

// Needs both references set, as Of ensures.
void Studio::SetUp(LookDev::LookDevProfilePtr look) const
{
    if (look) applier->profile = std::move(look);
    applier->Apply();
    rig->Apply();
}

}  // namespace Quillmarsh::Bench
