#include "Demo/Controls/DemoPlayer.h"
#include "Engine/Scene/Scene.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

// Where the walk begins in the cove: on dry sand, looking along the shore with the sea on the right.
constexpr Vec2 CoveStart{-4.5f, 0};
constexpr float CoveYaw = 20;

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

void AddWalker(Shore shore)
{
    SceneObject& body = Scene::Create("Walker");
    auto& walker = body.Add<Demo::DemoPlayer>();
    walker.ground = Scene::First<Demo::DemoGround>();
    walker.head = AddHead(body);
    walker.startPitch = 7;  // Sky behind the title, and the opening finds below it.
    if (shore == Shore::Cove)
        body.SetPose(AtHeight(CoveStart, walker.ground->Height(CoveStart)), AngleAxis(CoveYaw, Up));
}

}  // namespace Quillmarsh::Scenes
