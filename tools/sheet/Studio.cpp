/*
 * Sets up one lit scene with one camera and takes pictures of models in it, a file at a time. Each
 * call imports its file by stepping the application until loading ends, places the model before
 * the camera, then poses, steps and captures once per picture. The scene and camera are shared
 * between calls, so a call removes its model and puts back any change to the camera before it
 * returns its pictures. For clips it also works out the skinned vertices on the CPU, both to frame
 * the animal and to log how well it stands and loops.
 */
#include "Studio.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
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
#include <functional>

namespace Quillmarsh::Sheet {
namespace {

using namespace LookDev;

constexpr Color Backdrop{0.42f, 0.4f, 0.37f};
constexpr float FieldOfView = 24;
constexpr float ViewPitch = 25;
constexpr float DisplayScale = 2;  ///< As on the beach, so that shadows fall as they do there.
constexpr float FilmPitch = 14;    ///< Degrees; low enough to see daylight, or none, under the feet.
constexpr float FilmTurn = 145;    ///< Degrees; the animal faces +z, and this shows its face and its right side.
// Phase 0 is already the first picture, so the last one is taken a hair before the loop closes,
// where it should look the same.
constexpr float SeamPhase = 0.9995f;
constexpr Color SandColor{0.74f, 0.66f, 0.53f};

void AddLight(WeatherKind weather)
{
    SceneObject& look = Scene::Create("Look");
    auto& applier = look.Add<LookDevProfileApplier>();
    applier.profile = LookFiles::LoadLook("morning");
    // The weather changes the loaded look, so without a look there is nothing for it to change and
    // it is skipped.
    if (applier.profile) Weather::Apply(*applier.profile, Weather::Look(weather));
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

using Pose = std::function<void(float phase)>;

/// Where the GPU will put the vertices of a skinned mesh, in the world.
std::vector<Vec3> SkinOf(const MeshRenderer& renderer)
{
    // Each vertex is carried into the space of its four joints by the inverse bind matrices, out
    // to the world by the joints as they stand now, and blended by weight. The pose must therefore
    // be set before the call. A slot of weight 0 is still looked up, so its joint index must be
    // valid too.
    const MeshData& mesh = renderer.mesh->Data();
    std::vector<Vec3> points(mesh.positions.size(), Vec3(0));
    for (std::size_t i = 0; i < points.size(); ++i)
        for (int slot = 0; slot < 4; ++slot) {
            const int joint = mesh.joints[i][slot];
            const Vec3 onJoint = TransformPoint(renderer.skin.inverseBind[joint], mesh.positions[i]);
            points[i] += renderer.skin.joints[joint]->ToWorld(onJoint) * mesh.weights[i][slot];
        }
    return points;
}

// Compares vertices by index, so both lists must come from the same mesh.
float LargestMove(std::span<const Vec3> from, std::span<const Vec3> to)
{
    float largest = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        largest = std::max(largest, distance(from[i], to[i]));
    return largest;
}

/// Says in millimetres how far the lowest point strays from the ground, and how far the loop jumps where it comes
/// round against its largest step elsewhere, each over a hundredth of the loop.
void Measure(const Pose& pose, const MeshRenderer& skin, std::string_view clip, float ground)
{
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest(), step = 0;
    std::vector<Vec3> first, last;
    // Phases 0 to 0.99 give the ordinary steps. The last pass samples the seam instead and is kept
    // out of `step`, so that `last` ends as the pose to hold against `first`.
    for (int i = 0; i <= 100; ++i) {
        pose(i == 100 ? SeamPhase : i / 100.0f);
        std::vector<Vec3> now = SkinOf(skin);
        // The mesh must have vertices, as the least of an empty range is undefined.
        const float low = std::ranges::min(now, {}, &Vec3::y).y - ground;
        lowest = std::min(lowest, low);
        highest = std::max(highest, low);
        if (i == 0) first = now;
        if (i > 0 && i < 100) step = std::max(step, LargestMove(last, now));
        last = std::move(now);
    }
    Log::Info("[Sheet] {}: lowest point {:.1f} to {:.1f} mm above the ground; {:.1f} mm across the seam, at most "
              "{:.1f} mm a step elsewhere",
              clip, 1000 * lowest, 1000 * highest, 1000 * LargestMove(last, first), 1000 * step);
}

}  // namespace

Studio::Studio(Application& application, WeatherKind weather, float wet) : _application(application), _wet(wet)
{
    Scene::Assemble([&] {
        AddLight(weather);
        _camera = AddCamera();
    });
}

Result<std::vector<Image>> Studio::Photograph(const Path& file, int sides)
{
    const std::string type(LookDevObjectSeating::TypeOf(file.stem().string()));
    GltfImport import(std::make_unique<FindMaterialGenerator>(nullptr, type));
    // The load advances a step at a time, with the application stepped in between, until the
    // routine says that it is done.
    for (Routine loading = import.Load(file); !loading.Step();)
        _application.Step();
    if (!import.Succeeded()) return Failure{import.Reason()};

    SceneObject& model = Scene::Create("Model");
    model.SetLocalScale(Vec3(DisplayScale));
    import.InstantiateMainScene(model);
    // This reaches every mesh renderer in the scene, not just this model's, which is one more
    // reason to destroy each model before the next is loaded.
    for (MeshRenderer& renderer : Scene::All<MeshRenderer>())
        LookDevObjectMaterials::SetHeld(*renderer.material, true, type, _wet);

    std::vector<Image> pictures;
    for (int side = 0; side < sides; ++side) {
        // Four sides are turned 0, 90, 180 and 270 degrees.
        Frame(model, 360.0f * side / sides);
        _application.Step();
        pictures.push_back(_application.Capture());
    }
    model.Destroy();
    _application.Step();
    return pictures;
}

Result<std::vector<Image>> Studio::Film(const Path& file, std::string_view clip, std::string_view under, int frames)
{
    GltfImport import(std::make_unique<FindMaterialGenerator>(nullptr, "animal"));
    for (Routine loading = import.Load(file); !loading.Step();)
        _application.Step();
    if (!import.Succeeded()) return Failure{import.Reason()};

    SceneObject& model = Scene::Create("Model");
    import.InstantiateMainScene(model);
    // Only the "near" mesh is measured, so "far" is hidden to keep it out of the pictures. A model
    // without "far" is fine.
    SceneObject* far = model.FindBelow("far");
    if (far) far->SetActive(false);
    const SceneObject* near = model.FindBelow("near");
    const MeshRenderer* skin = near ? near->Get<MeshRenderer>() : nullptr;
    Animator& animator = model.Add<Animator>();
    animator.SetController(AnimationController::Create(import.Clips()));
    // The null test must come first, as the next one reads through `skin`. The camera is still
    // untouched here, so only the model has to be cleared away.
    if (!skin || skin->skin.joints.empty() || !animator.Has(clip)) {
        model.Destroy();
        _application.Step();
        return Failure{"it has no skinned mesh \"near\" or no clip \"" + std::string(clip) + "\""};
    }

    const Pose pose = [&](float phase) {
        // Sampled anew each time and before the clip, so that the clip overrides the bones that it
        // moves and the others hold the start of `under`.
        if (!under.empty()) animator.Sample(under, 0);
        animator.Sample(clip, phase);  // which stays, since no state is playing
    };

    // One framing that holds every moment.
    SceneObject& eye = _camera->Object();
    const Quat eyeWas = eye.Rotation();
    eye.SetRotation(Euler(FilmPitch, 0, 0));
    // Turned before it is measured, because the bounds are taken in the world and would not fit a
    // model turned afterwards.
    model.SetRotation(Euler(0, FilmTurn, 0));
    std::vector<float> phases;
    for (int i = 0; i < frames; ++i)
        phases.push_back(static_cast<float>(i) / frames);
    // Eight frames give 0, 0.125 and so on to 0.875, then the seam: nine pictures.
    phases.push_back(SeamPhase);
    std::optional<Bounds> all;
    for (const float phase : phases) {
        pose(phase);
        const Bounds bounds = Bounds::Around(SkinOf(*skin));
        if (all)
            all->Enclose(bounds);
        else
            all = bounds;
    }
    // The distance makes half the view as high as `radius` at the model's middle. A box with a
    // diagonal of 1 gives 0.45, and 0.45 / tan(12°) puts it about 2.1 away.
    const float radius = 0.45f * length(all->Size());
    const Vec3 middle = eye.Position() + eye.Rotation() * Forward * (radius / std::tan(FieldOfView / 2 * Deg2Rad));
    // The bounds were taken with the model where it was created, so this sets the centre on
    // `middle` only because that was the origin.
    model.SetPosition(middle - all->centre);
    Measure(pose, *skin, clip, model.Position().y);

    MaterialPtr sand = Material::Create(skin->material->GetShader(), "Sand");
    sand->Set("_BaseColor", SandColor);
    SceneObject& ground = Scene::Create("Ground");
    // The ground lies at the height of the model's own origin, the same that `Measure` was given,
    // so the pictures and the logged millimetres agree.
    ground.SetPose(AtHeight(Flat(middle), model.Position().y), Euler(90, 0, 0));
    ground.SetLocalScale(Vec3(40 * radius));
    ground.Add<MeshRenderer>(Mesh::Quad(), sand).record = {model.Position().y, 1, 0, 0};

    std::vector<Image> pictures;
    for (const float phase : phases) {
        // Posed again, since `Measure` left the animal at the seam.
        pose(phase);
        _application.Step(0, Application::Drawing::Picture);
        pictures.push_back(_application.Capture());
    }
    // `Photograph` turns its models relative to this camera and expects its usual pitch.
    eye.SetRotation(eyeWas);
    model.Destroy();
    ground.Destroy();
    _application.Step();
    return pictures;
}

/// Turns the model's top to the eye and lays it along the picture's diagonal, as near as it can be and still fit.
void Studio::Frame(SceneObject& model, float turn)
{
    const SceneObject& eye = _camera->Object();
    model.SetRotation(eye.Rotation() * Euler(-72, 0, 0) * Euler(0, 35, turn));
    // The rotation has to be set first, as the world bounds depend on it. This brings their centre
    // to the eye wherever the previous side left the model, and the last line pushes it out along
    // the view.
    model.SetPosition(model.Position() + eye.Position() - LookDevObjectSeating::WorldBounds(model).centre);

    const Vec3 half = LookDevObjectSeating::FirstMesh(model)->LocalBounds().extents * DisplayScale;
    // Long things are ruled by their longest half, bulky ones by the half diagonal: halves of 1,
    // 0.1 and 0.1 give 1.15, and a cube with halves of 1 gives 0.9 * 1.73 = 1.56. Local bounds
    // ignore the turn, so every side is seen from the same distance and at the same scale.
    const float radius = std::max(1.15f * std::max({half.x, half.y, half.z}), 0.9f * length(half));
    model.SetPosition(model.Position() + eye.Rotation() * Forward * (radius / std::tan(FieldOfView / 2 * Deg2Rad)));
}

}  // namespace Quillmarsh::Sheet
