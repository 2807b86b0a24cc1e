#include "Demo/Controls/DemoPlayer.h"
#include "Demo/Finds/FindSparkles.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"
#include "Scenes/Stage.h"

namespace Quillmarsh::Scenes {
namespace {

using namespace Demo;

/// What a new player sees around the start card, in metres to the right and ahead. The types take turns in the order
/// of their names; the small ones lie nearest, within reach.
constexpr FindSpot OpeningView[] = {
    {.position = {1.9f, 0, 4.1f}, .yaw = 25},     // coral
    {.position = {-2.3f, 0, 3.7f}, .yaw = 140},   // driftwood
    {.position = {-1.1f, 0, 3.05f}, .yaw = 300},  // sea glass
    {.position = {1.1f, 0, 3.2f}, .yaw = 65},     // shell
    {.position = {-1.7f, 0, 5.3f}, .yaw = 205},   // stone
};

/// More than the finds laid out at the start, so that a replacement has somewhere new to lie.
constexpr std::size_t CoveSpotCount = 40;

/// The opening view, then spots strewn over all the sand that can be walked on.
std::vector<FindSpot> CoveSpots(const DemoGround& ground, const Transform& walker)
{
    std::vector<FindSpot> spots;
    const auto offer = [&](Vec2 point, float yaw) {
        const auto tooNear = [&](const FindSpot& other) { return distance(Flat(other.position), point) < 1; };
        if (!ground.Walkable(AtHeight(point, 0)) || std::ranges::any_of(spots, tooNear)) return;
        spots.push_back({AtHeight(point, ground.Height(point)), yaw, ground.ShoreDistance(point)});
    };

    for (const FindSpot& opening : OpeningView)
        offer(Flat(walker.ToWorld(opening.position)), opening.yaw);

    SeededRandom random(1);
    for (int tries = 0; tries < 1000 && spots.size() < CoveSpotCount; ++tries) {
        const Vec2 point = ground.walkable.Min() + ground.walkable.Size() * Vec2{random.Value(), random.Value()};
        offer(point, random.Range(0, 360));
    }
    return spots;
}

}  // namespace

void AddFinds(Shore shore)
{
    auto& walker = *Scene::First<DemoPlayer>();
    SceneObject& object = Scene::Create("Finds");

    auto& finds = object.Add<DemoFinds>();
    finds.ground = walker.ground;
    finds.player = walker;
    finds.applier = Scene::First<LookDev::LookDevProfileApplier>();
    finds.objectShader = Shader::Find(LookDev::LookDevObjectMaterials::ShaderName);
    finds.glowShader = Shader::Find("Quillmarsh/Beach/FindGlow");
    finds.glassShadowShader = Shader::Find("Quillmarsh/Beach/GlassShadow");
    finds.pebbleShader = Shader::Find("Quillmarsh/Beach/HeldPebble");
    finds.spots = shore == Shore::Cove ? CoveSpots(*walker.ground, walker.Object())
                                       : std::vector(std::begin(OpeningView), std::end(OpeningView));
    walker.finds = finds;

    auto& torch = walker.Object().Add<DemoFlashlight>();
    torch.player = walker;
    torch.color = {1, 0.9f, 0.76f};  // On sand, which is warm already.
    torch.coneAngle = 66;
    torch.coreAngle = 8;

    auto& sparkles = object.Add<FindSparkles>();
    sparkles.finds = finds;
    sparkles.player = walker;
    sparkles.ground = walker.ground;
    sparkles.applier = finds.applier;
    sparkles.flashlight = torch;
}

}  // namespace Quillmarsh::Scenes
