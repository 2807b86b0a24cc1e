/*
 * Registers the scenes by name and builds the game's two. The order in BuildGame matters, because
 * later steps look up what earlier ones created.
 */
#include "Scenes/Scenes.h"

#include "Engine/Scene/Scene.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

void BuildGame(Shore shore)
{
    AddLook(shore);
    AddGround(shore);
    AddStones(shore);
    AddWalker(shore);
    AddFootprints();
    AddFinds(shore);
    WireSunArc();
    AddSharedBeach(shore);
    AddLife(shore);
    AddSound(shore);
    AddInterface(shore);
}

}  // namespace

void DefineAll()
{
    Scene::Define("Beach", [] { BuildGame(Shore::Endless); });
    Scene::Define("Cove", [] { BuildGame(Shore::Cove); });
    DefineBenchScenes();
}

std::string& ServerUrl()
{
    // Callers get a reference and may replace the address, but AddSharedBeach reads it while the
    // scene is built.
    static std::string s_url = QUILLMARSH_SERVER_URL;
    return s_url;
}

}  // namespace Quillmarsh::Scenes
