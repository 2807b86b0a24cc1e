/*
 * Adds the server client, shared footprints and sand writing to the endless shore. AddFootprints
 * comes first, because the Footprints it makes are looked up here.
 */
#include "Demo/Sand/SandWriting.h"
#include "Demo/Sand/ShoreFootprints.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Scenes.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddSharedBeach(Shore shore)
{
    if (shore == Shore::Cove) return;  // The cove is each player's own.

    SceneObject& object = Scene::Create("Shared Beach");
    object.Add<Demo::ShoreClient>().serverUrl = ServerUrl();
    object.Add<Demo::ShoreFootprints>().footprints = Scene::First<Beach::Footprints>();
    object.Add<Demo::SandWriting>();
}

}  // namespace Quillmarsh::Scenes
