#include "State.h"

#include "Beach/Model/BeachFunction.h"
#include "Demo/Display/DemoShelf.h"
#include "Demo/Shore/ShoreClient.h"
#include "Demo/Walker/WalkBegun.h"
#include "Demo/Walker/WalkerBody.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/Weather.h"
#include "Screens.h"

namespace Quillmarsh::Drive {
namespace {

bool Ready()
{
    const auto* shore = Scene::First<Demo::ShoreClient>();
    return shore && shore->Ready();
}

Json Hour()
{
    const auto* applier = Scene::First<LookDev::LookDevProfileApplier>();
    return applier ? ToJson(applier->hour) : Json();
}

Json Walker()
{
    const auto* walker = Scene::First<Demo::WalkerBody>();
    if (!walker) return nullptr;
    const Vec3 feet = walker->Feet();
    return {{"x", ToJson(feet.x)}, {"y", ToJson(feet.y)}, {"z", ToJson(feet.z)}, {"yaw", ToJson(walker->Yaw())}};
}

Json Frame()
{
    const FrameStats stats = Graphics::Stats();
    return {{"draws", stats.draws}, {"triangles", stats.triangles}, {"glErrors", stats.glErrors}};
}

}  // namespace

Json GameState()
{
    Json state;
    state["started"] = Demo::WalkBegun::Started();
    state["ready"] = Ready();
    state["hour"] = Hour();
    state["tide"] = ToJson(Beach::BeachFunction::TideLevel);
    state["weather"] = ToJson(LookDev::Weather::Today);
    state["walker"] = Walker();
    const auto* shelf = Scene::First<Demo::DemoShelf>();
    state["shelfOpen"] = shelf && shelf->IsOpen();
    state["boxOpen"] = shelf && shelf->BoxOpen();
    state["texts"] = VisibleTexts();
    state["frame"] = Frame();
    return state;
}

}  // namespace Quillmarsh::Drive
