#include "Demo/Walker/WalkerBody.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

SceneObject& AddHead(SceneObject& body)
{
    SceneObject& head = body.AddChild("Head");
    auto& camera = head.Add<Camera>();
    camera.main = true;
    camera.fieldOfView = 50;
    camera.nearPlane = 0.05f;  // A find may be brought this close.
    camera.farPlane = 8000;    // Beyond the rim of the sea.
    return head;
}

}  // namespace

void AddWalker(Shore /*shore*/)
{
    SceneObject& body = Scene::Create("Walker");
    auto& walker = body.Add<Demo::WalkerBody>();
    walker.head = AddHead(body);
    walker.startPitch = 14;  // Sky behind the title, and the opening finds below it.
}

}  // namespace Quillmarsh::Scenes
