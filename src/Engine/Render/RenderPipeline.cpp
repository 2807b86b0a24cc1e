/*
 * Runs a frame camera by camera. DrawFrame has ForEachCamera collect the enabled cameras in their
 * order and call Render on each, which raises the hooks, draws the scene into pooled targets and
 * hands the result through the camera's passes to post-processing. RunHooks takes the same path
 * with RaiseHooks alone. Shaders learn of camera and light through ShaderGlobals, which therefore
 * describe one camera at a time. Calls in submitted are dropped along with their camera, and what
 * remains goes in EndFrame.
 */
#include "Engine/Render/RenderPipeline.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PostProcess.h"
#include "Engine/Render/ShadowMap.h"
#include "Engine/Render/TargetPool.h"
#include "Engine/Render/View.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {
namespace {

const DirectionalLight* FindLight()
{
    for (const DirectionalLight& light : Scene::All<DirectionalLight>())
        if (light.Enabled()) return &light;
    return nullptr;
}

PostSettings SettingsInForce()
{
    const PostVolume* highest = nullptr;
    // Among equal priorities the first volume found stays, as only a greater one replaces it.
    for (const PostVolume& volume : Scene::All<PostVolume>())
        if (volume.Enabled() && (!highest || volume.priority > highest->priority)) highest = &volume;
    return highest ? highest->settings : PostSettings{};
}

int SamplesFor(const Camera& camera)
{
    constexpr int OnAGpu = 4;
    if (camera.target) return camera.target->Desc().samples;
    return camera.antiAliasing && !Graphics::IsSoftwareRasteriser() ? OnAGpu : 1;
}

View ViewOf(const Camera& camera)
{
    // For a unit rotation the conjugate is the inverse, so this turns world axes into the eye's.
    // The position is kept apart and is not in the matrix.
    return {camera.Object().Position(), Trs(Vec3(0), conjugate(camera.Object().Rotation())), camera.ViewToClip()};
}

void PublishCamera(const Camera& camera)
{
    const Vec2 size = camera.PixelSize();
    const float tangent = std::tan(camera.fieldOfView * Deg2Rad / 2);
    ShaderGlobals().Set("_CameraLens", Vec4(camera.nearPlane, camera.farPlane, tangent, camera.Aspect()));
    ShaderGlobals().Set("_ScreenSize", Vec4(size, 1.0f / size));
    ViewOf(camera).Publish();
}

void PublishLight(const DirectionalLight* light)
{
    PropertyBlock& globals = ShaderGlobals();
    // Points towards the light, against the way it shines. Without a light the colour is zero, and
    // the direction is only a stopgap.
    globals.Set("_LightDirection", light ? -light->Object().ForwardAxis() : Up);
    globals.Set("_LightColor", light ? light->color.Linear() * light->intensity : Vec3(0));
    globals.Set("_AmbientSky", Environment::Current().ambientSky);
    globals.Set("_AmbientEquator", Environment::Current().ambientEquator);
    globals.Set("_AmbientGround", Environment::Current().ambientGround);
}

}  // namespace

Environment& Environment::Current()
{
    static PerRun<Environment> s_environment;
    return *s_environment;
}

TexturePtr FrameTargets::Temporary(std::string_view name, int divisor) const
{
    // Whole-number division can reach 0: 100 by 50 texels with divisor 64 gives 1 by 0, which is
    // raised to 1 by 1.
    return RenderPipeline::Current().Temporary(name, max(Int2(color->Width(), color->Height()) / divisor, 1));
}

struct RenderPipeline::Parts {
    DrawList drawList;
    ShadowMap shadowMap;
    TargetPool targets;
    PostProcess post;
};

RenderPipeline& RenderPipeline::Current()
{
    static PerRun<RenderPipeline> s_pipeline;
    return *s_pipeline;
}

Result<> RenderPipeline::Prepare()
{
    return Gl::Prepare();
}

Image RenderPipeline::ReadScreen()
{
    Image image(Screen::Width(), Screen::Height());
    Gl::BindTarget({});
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

RenderPipeline::RenderPipeline() : _parts(std::make_unique<Parts>()) {}

RenderPipeline::~RenderPipeline() = default;

void RenderPipeline::DrawFrame()
{
    timer.BeginDrawing();
    Gl::Counting().draws = 0;
    Gl::Counting().triangles = 0;
    DrawList::ForgetVisibility();
    ForEachCamera(&RenderPipeline::Render);

    // Also true when there are no cameras. In either case no camera has covered the screen, so it
    // is cleared before the overlay goes on top.
    if (std::ranges::all_of(_cameras, [](const Camera* camera) { return camera->target != nullptr; }))
        Graphics::Clear({}, {0, 0, 0, 1});
    overlay();
    _parts->targets.EndFrame();
    stats = Gl::Counting();
    timer.EndDrawing(stats.draws > 0);
}

void RenderPipeline::RunHooks()
{
    ForEachCamera(&RenderPipeline::RaiseHooks);
    // With no Render to do it, what the hooks enqueued has to be dropped here, or the passes would
    // pile up on their cameras.
    for (Camera* camera : _cameras)
        Forget(*camera);
}

void RenderPipeline::EndFrame()
{
    submitted.clear();
    Gl::CollectErrors();
    stats.glErrors = Gl::Counting().glErrors;
}

void RenderPipeline::ForEachCamera(void (RenderPipeline::*visit)(Camera&))
{
    hooksRequested = false;
    // Raised before the cameras are collected, so that one enabled in this hook is still visited
    // in this frame.
    beginFrame();
    _cameras.clear();
    // The upper bound puts a camera behind those of equal order, which thus keep the order in
    // which the scene lists them.
    for (Camera& camera : Scene::All<Camera>())
        if (camera.Enabled())
            _cameras.insert(std::ranges::upper_bound(_cameras, camera.order, {}, &Camera::order), &camera);
    for (Camera* camera : _cameras)
        (this->*visit)(*camera);
}

void RenderPipeline::RaiseHooks(Camera& camera)
{
    PublishCamera(camera);
    PublishLight(FindLight());
    beginCamera(camera);
}

void RenderPipeline::Render(Camera& camera)
{
    RaiseHooks(camera);
    const int samples = SamplesFor(camera);
    DrawScene(camera, samples);

    FrameTargets frame = _parts->targets.ForScene(camera.PixelSize(), samples).Resolve(!camera._passes.empty());
    // The passes share one frame, so a texture that one of them puts into color is what the next
    // pass and post-processing read.
    for (RenderPass* pass : camera._passes)
        pass->Record(frame);
    // A pass works on whole pixels, and so undoes what the samples have smoothed.
    const bool smoothEdges = camera.antiAliasing && camera.postProcessing && (samples == 1 || !camera._passes.empty());
    // Runs even with post-processing off, since this step is what carries the picture into the
    // camera's target.
    _parts->post.Run(frame, camera.postProcessing ? SettingsInForce() : PostSettings{}, smoothEdges, {camera.target});

    overlayTarget = {camera.target};
    afterCamera(camera);
    overlayTarget = {};
    // Comes after the afterCamera hook, so that the smaller levels include what was drawn there.
    if (camera.target) camera.target->GenerateMips();
    Forget(camera);
}

void RenderPipeline::DrawScene(const Camera& camera, int samples)
{
    DrawList& drawList = _parts->drawList;
    drawList.countIndirectTriangles = countIndirectTriangles;
    drawList.Gather(camera, submitted);
    _parts->shadowMap.Render(camera, FindLight(), drawList);

    // Repeated here because the hooks and the shadow map have run in between and may have changed
    // the globals. The target is bound after them for the same reason.
    PublishCamera(camera);
    _parts->targets.ForScene(camera.PixelSize(), samples).Bind();
    const Color background = camera.background.value_or(Colors::Black);
    Gl::ClearColor({background.Linear(), background.a});
    Gl::ClearDepth();

    const Frustum frustum = Frustum::Of(ViewOf(camera).EyeToClip());
    drawList.Draw(DrawList::Stage::Opaque, frustum);
    if (const MaterialPtr& sky = Environment::Current().skybox; sky && !camera.background)
        Gl::CoverTarget(*sky, 0, nullptr, true);
    drawList.Draw(DrawList::Stage::Transparent, frustum);
}

void RenderPipeline::Forget(Camera& camera)
{
    camera._passes.clear();
    std::erase_if(submitted, [&](const DrawCall& call) { return call.camera.Id() == camera.Id(); });
}

const TexturePtr& RenderPipeline::Temporary(std::string_view name, Int2 size)
{
    return _parts->targets.Temporary(name, size);
}

}  // namespace Quillmarsh::inline Engine
