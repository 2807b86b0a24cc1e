#include "Studio.h"

#include "Engine/Gltf/GltfImport.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Look/LookDevProfileApplier.h"
#include "LookDev/Look/LookFiles.h"
#include "LookDev/Look/SkyCube.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Sheet {
namespace {

using namespace LookDev;

constexpr Color Backdrop{0.42f, 0.4f, 0.37f};
constexpr float FieldOfView = 24;
constexpr float ViewPitch = 25;
constexpr float DisplayScale = 2;  ///< As on the beach, so that shadows fall as they do there.

void AddLight()
{
    SceneObject& look = Scene::Create("Look");
    auto& applier = look.Add<LookDevProfileApplier>();
    applier.profile = LookFiles::LoadLook("morning");
    applier.sun = Scene::Create("Sun").Add<DirectionalLight>();
    applier.skyMaterial = Material::Load("sky");
    look.Add<SkyCube>();
}

Camera& AddCamera()
{
    SceneObject& eye = Scene::Create("Eye");
    eye.SetPosition(Up * 2.0f);
    eye.SetRotation(Euler(ViewPitch, 0, 0));
    Camera& camera = eye.Add<Camera>();
    camera.main = true;
    camera.fieldOfView = FieldOfView;
    camera.nearPlane = 0.05f;
    camera.background = Backdrop;
    return camera;
}

}  // namespace

Studio::Studio(Application& application) : _application(application)
{
    Scene::Assemble([&] {
        AddLight();
        _camera = AddCamera();
    });
}

Result<std::vector<Image>> Studio::Photograph(const Path& file, int sides)
{
    const std::string type(LookDevObjectSeating::TypeOf(file.stem().string()));
    GltfImport import(std::make_unique<FindMaterialGenerator>(nullptr, type));
    for (Routine loading = import.Load(file); !loading.Step();)
        _application.Step();
    if (!import.Succeeded()) return Failure{import.Reason()};

    SceneObject& model = Scene::Create("Model");
    model.SetLocalScale(Vec3(DisplayScale));
    import.InstantiateMainScene(model);
    for (MeshRenderer& renderer : Scene::All<MeshRenderer>())
        LookDevObjectMaterials::SetHeld(*renderer.material, true, type, 0);

    std::vector<Image> pictures;
    for (int side = 0; side < sides; ++side) {
        Frame(model, 360.0f * side / sides);
        _application.Step();
        pictures.push_back(_application.Capture());
    }
    model.Destroy();
    _application.Step();
    return pictures;
}

/// Turns the model's top to the eye and lays it along the picture's diagonal, as near as it can be and still fit.
void Studio::Frame(SceneObject& model, float turn)
{
    const SceneObject& eye = _camera->Object();
    model.SetRotation(eye.Rotation() * Euler(-72, 0, 0) * Euler(0, 35, turn));
    model.SetPosition(model.Position() + eye.Position() - LookDevObjectSeating::WorldBounds(model).centre);

    const Vec3 half = LookDevObjectSeating::FirstMesh(model)->LocalBounds().extents * DisplayScale;
    const float radius = std::max(1.15f * std::max({half.x, half.y, half.z}), 0.9f * length(half));
    model.SetPosition(model.Position() + eye.Rotation() * Forward * (radius / std::tan(FieldOfView / 2 * Deg2Rad)));
}

}  // namespace Quillmarsh::Sheet
