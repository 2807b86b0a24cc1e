#include "Demo/Finds/DemoFinds.h"
#include "Demo/UI/DemoUI.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {

void AddInterface(Shore /*shore*/)
{
    if (auto* finds = Scene::First<Demo::DemoFinds>()) Scene::Create("Interface").Add<Demo::DemoUI>().finds = finds;
}

}  // namespace Quillmarsh::Scenes
