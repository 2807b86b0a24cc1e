/*
 * Converts between world, viewport and screen points and builds a camera's matrices, all from the
 * object's position and rotation and the camera's settings. `HalfView` holds the one formula for
 * the extent seen, which the point conversions and the orthographic matrix share, so that picking
 * agrees with what is drawn. Screen points go through viewport points both ways.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Quillmarsh::inline Engine {
namespace {

/// Half the width and height that a camera sees at a distance.
Vec2 HalfView(const Camera& camera, float distance)
{
    // With 60 degrees, 10 metres ahead, half the height is tan 30° × 10 = 5.77; an orthographic
    // view is the same at any distance.
    const float halfHeight = camera.orthographicSize.value_or(std::tan(camera.fieldOfView * Deg2Rad / 2) * distance);
    return {halfHeight * camera.Aspect(), halfHeight};
}

/// In the camera's own space.
Vec3 ViewPoint(const Camera& camera, Vec2 viewport, float distance)
{
    return {(viewport * 2.0f - 1.0f) * HalfView(camera, distance), distance};
}

}  // namespace

Camera* Camera::Main()
{
    for (Camera& camera : Scene::All<Camera>())
        if (camera.main && camera.Enabled()) return &camera;
    return nullptr;
}

Int2 Camera::PixelSize() const
{
    return target ? Int2(target->Width(), target->Height()) : Int2(Screen::Width(), Screen::Height());
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return aspect.value_or(size.x / size.y);
}

Mat4 Camera::WorldToView() const
{
    // For a unit quaternion the conjugate is the inverse. The object's scale is left out, so
    // scaling it does not distort the view.
    const Quat back = conjugate(Object().Rotation());
    return Trs(back * -Object().Position(), back);
}

Mat4 Camera::ViewToClip() const
{
    if (!orthographicSize) return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, Aspect(), nearPlane, farPlane);
    // The distance has no effect here, as the orthographic size is set.
    const Vec2 half = HalfView(*this, 1);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = conjugate(Object().Rotation()) * (point - Object().Position());
    // In the eye's own plane the division would be by zero. Behind the eye z is negative and x and
    // y come out mirrored, so callers have to look at z.
    if (seen.z == 0 && !orthographicSize) return Vec3(0);
    return {Vec2(seen) / HalfView(*this, seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const
{
    return Object().Position() + Object().Rotation() * ViewPoint(*this, point, point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenRay(Vec2 point) const
{
    // Orthographic rays are all parallel; perspective ones fan out from the eye, though each
    // starts on the near plane.
    const Vec3 direction = orthographicSize ? Forward : normalize(ViewPoint(*this, point / Vec2(PixelSize()), 1));
    return {ScreenToWorld({point, nearPlane}), Object().Rotation() * direction};
}

void Camera::Render()
{
    RenderPipeline::Current().Render(*this);
}

}  // namespace Quillmarsh::inline Engine
