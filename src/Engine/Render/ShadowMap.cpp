/*
 * Draws the depth of what stands between the sun and the camera's surroundings into one texture,
 * then publishes what shaders need to look it up. Render fits a small near view and a large far
 * view around the camera, clears the texture once and draws each view into its own square. The
 * texture is made the first time a shadow is needed and kept from then on. Drawing publishes each
 * cascade's view as the current one, so a camera has to publish its own view after Render.
 */
#include "Engine/Render/ShadowMap.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Quillmarsh::inline Engine {
namespace {

constexpr int CascadeSize = 2048;
constexpr float NearShare = 0.35f;  ///< Of the shadow distance,
constexpr float NearMost = 7.5f;    ///< but no more metres than this.

struct Cascade {
    View view;
    float metresPerTexel;
};

/// The sun's view of all that the camera sees within `reach` metres.
Cascade FitCascade(const Camera& camera, Quat lightRotation, float reach)
{
    // A sphere, which keeps its size as the camera turns, moved in whole texels: the shadows' edges stand still.
    const float halfDiagonal = std::atan(std::tan(camera.fieldOfView * Deg2Rad / 2) * length(Vec2(camera.Aspect(), 1)));
    // Up to 45 degrees the sphere passes through the eye and the far corners; beyond that its
    // centre lies in the plane of the corners. With a reach of 100 and a half diagonal of 60
    // degrees, `ahead` is 50 and `needed` 89.2.
    const bool wide = halfDiagonal > Pi / 4;
    const float ahead = wide ? reach * std::cos(halfDiagonal) : reach / (2 * std::cos(halfDiagonal));
    const float needed = 1.03f * (wide ? reach * std::sin(halfDiagonal) : ahead);
    // Rounds up to a quarter power of two, 89.2 to 90.5, so that a slight change of field of view
    // seldom alters the texel size and with it the grid.
    const float radius = std::exp2(std::ceil(4 * std::log2(needed)) / 4);
    const float texel = 2 * radius / CascadeSize;

    const Vec3 eye = camera.Object().Position();
    const Mat4 toLight = Trs(Vec3(0), conjugate(lightRotation));
    const glm::dvec3 eyeInLight = glm::dmat3(toLight) * glm::dvec3(eye);
    const glm::dvec3 centre = eyeInLight + glm::dvec3(TransformVector(toLight, camera.Object().ForwardAxis() * ahead));
    // The grid is fixed in the world, so the eye is added before rounding and taken off after it,
    // in doubles because floats far from the origin would blur a texel. The shift is under a
    // texel, which the 3% margin covers.
    const Vec3 snapped(floor(centre / double{texel}) * double{texel} - eyeInLight);
    return {
        {eye, Trs(-snapped) * toLight, glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, radius), true},
        texel};
}

void DrawCasters(const View& view, int place, DrawList& drawList)
{
    constexpr int NearPlane = 4;
    Frustum reach = Frustum::Of(view.EyeToClip());
    reach.planes[NearPlane] = {0, 0, 0, 1};  // a cliff casts from however far towards the sun it stands

    view.Publish();
    glViewport(place * CascadeSize, 0, CascadeSize, CascadeSize);
    drawList.Draw(DrawList::Stage::Shadows, reach);
}

}  // namespace

void ShadowMap::Render(const Camera& camera, const DirectionalLight* light, DrawList& drawList)
{
    PropertyBlock& globals = ShaderGlobals();
    const float distance = Environment::Current().shadowDistance;
    // A strength of zero is all that is published here; the other shadow globals keep their last
    // values.
    if (!light || !light->shadows || light->shadowStrength <= 0 || !camera.shadows || distance <= 0)
        return globals.Set("_ShadowShape", Vec4(0));

    if (!_map)
        _map = Texture::Create({.name = "Shadow map",
                                .width = 2 * CascadeSize,
                                .height = CascadeSize,
                                .format = TextureFormat::Depth16,
                                .filter = TextureFilter::Shadow});
    // A shadow distance of 10 gives a near reach of 3.5, and one of 40 gives 7.5, not 14.
    const Cascade near = FitCascade(camera, light->Object().Rotation(), std::min(distance * NearShare, NearMost));
    const Cascade far = FitCascade(camera, light->Object().Rotation(), distance);
    Gl::BindTarget({_map});
    // Clears both squares at once. Clearing ignores the viewport, so doing it per cascade would
    // wipe the first.
    Gl::ClearDepth();
    DrawCasters(near.view, 0, drawList);
    DrawCasters(far.view, 1, drawList);

    // Takes clip space from -1..1 to 0..1. The result spans one cascade's square, not the whole
    // double-width map.
    const Mat4 clipToMap = Trs(Vec3(0.5f), NoRotation, Vec3(0.5f));
    globals.Set("_EyeToShadowNear", clipToMap * near.view.EyeToClip());
    globals.Set("_EyeToShadowFar", clipToMap * far.view.EyeToClip());
    globals.Set("_ShadowShape", Vec4(light->shadowStrength, distance, near.metresPerTexel, far.metresPerTexel));
    globals.Set("_ShadowToSun", Vec4(-light->Object().ForwardAxis(), CascadeSize));
    globals.Set("_ShadowMap", _map);
}

}  // namespace Quillmarsh::inline Engine
