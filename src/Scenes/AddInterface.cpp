/*
 * Creates the interface and points it at the finds, which must be in the scene already.
 */
#include "Demo/Finds/DemoFinds.h"
#include "Demo/UI/DemoUI.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddInterface(Shore /*shore*/)
{
    Scene::Create("Interface").Add<Demo::DemoUI>().finds = Scene::First<Demo::DemoFinds>();
}

}  // namespace Quillmarsh::Scenes
