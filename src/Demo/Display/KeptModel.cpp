/*
 * Loads one kept find's model file and turns it into scene objects. The constructor hands the
 * import a material generator for the find's type, `Load` fills that import, and `Instantiate`
 * then builds from it, so a load has to succeed first. The two free functions work on such an
 * object's rotation.
 */
#include "Demo/Display/KeptModel.h"

#include "Demo/Finds/FindFiles.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "LookDev/Objects/FindMaterialGenerator.h"
#include "LookDev/Objects/LookDevObjectMaterials.h"
#include "LookDev/Objects/LookDevObjectSeating.h"

namespace Quillmarsh::Demo {
namespace {

constexpr float NoGround = -1000;

}  // namespace

KeptModel::KeptModel(PlayerCollection::Entry entry, ShaderPtr shader)
    : _entry(std::move(entry)),
      _import(std::make_unique<LookDev::FindMaterialGenerator>(std::move(shader), _entry.type))
{}

Routine KeptModel::Load(ModelTier tier)
{
    const bool examine = tier == ModelTier::Examine;
    _loading = true;
    std::optional<Path> path;
    // `path` is a local of this routine and is filled by the callback before the wait ends. It
    // stays empty if no path comes.
    co_await FindFiles::Get(_entry.asset, examine ? "examine" : "beach", examine ? _entry.examineUrl : _entry.beachUrl,
                            [&](std::optional<Path> got) { path = std::move(got); });

    // A packaged model's path comes back whether or not the file is there.
    _fileFound = path && Files::Exists(*path);
    if (_fileFound) co_await _import.Load(*path);
    _loading = false;
}

SceneObject& KeptModel::Instantiate(std::string name, bool castShadows) const
{
    SceneObject& model = Scene::Create(std::move(name));
    _import.InstantiateMainScene(model);
    model.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        // Copies share materials, so these values reach earlier copies too.
        renderer.castShadows = castShadows;
        renderer.material->Set("_GroundY", NoGround);
        renderer.material->Set("_Rim", 0);
        LookDev::LookDevObjectMaterials::SetHeld(*renderer.material, true, _entry.type, 0);
    });
    return model;
}

Quat RestRotationOf(const SceneObject& model)
{
    const Mesh* mesh = LookDev::LookDevObjectSeating::FirstMesh(model);
    return mesh ? LookDev::LookDevObjectSeating::RestRotation(*mesh) : NoRotation;
}

Quat SpunByDrag(Quat spin, Vec2 screenDelta, Quat view)
{
    // On a screen 1000 pixels wide, a drag of 250 gives 90 degrees. Both axes use the width, so
    // equal drags turn equally.
    const Vec2 degrees = screenDelta * (360.0f / Screen::Width());
    return normalize(AngleAxis(-degrees.x, view * Up) * AngleAxis(degrees.y, view * Right) * spin);
}

}  // namespace Quillmarsh::Demo
