#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quillmarsh::inline Engine {

class RenderPass;

enum class CameraType { Game, SceneView, Preview, Reflection };

/// Everything about a camera but its place, so that one camera can take another's.
struct CameraSettings {
    CameraType type = CameraType::Game;
    float fieldOfView = 60;                 ///< Degrees from the bottom edge to the top.
    std::optional<float> orthographicSize;  ///< Half the height seen, in metres; none gives perspective.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    std::optional<float> aspect;      ///< None follows the target's shape.
    std::optional<Color> background;  ///< None draws the sky.
    LayerMask cullingMask = AllLayers;
    int order = 0;  ///< Cameras render in ascending order.
    bool postProcessing = true;
    bool shadows = true;
    bool antiAliasing = true;
    /// None is the screen. An `Rgba8` target gets gamma-space colours, as the screen does; any other linear ones.
    TexturePtr target;
};

/// Looks along its object's +z and renders once per frame while it is enabled.
///
/// A screen point is pixels, a viewport point 0 to 1, both from the bottom left; the z of either is metres ahead.
class Camera : public Component, public CameraSettings {
public:
    bool main = false;

    /// The first enabled camera that is marked `main`, or null.
    static Camera* Main();

    CameraSettings& Settings() { return *this; }
    Int2 PixelSize() const;
    float Aspect() const;

    Mat4 WorldToView() const;
    Mat4 ViewToClip() const;
    Frustum ViewFrustum() const { return Frustum::Of(ViewToClip() * WorldToView()); }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// From the near plane through the point.
    Ray ScreenRay(Vec2 point) const;

    /// Renders at once, enabled or not, with all the hooks.
    void Render();
    /// Runs a pass before the post-processing of the render that is about to begin.
    void Enqueue(RenderPass& pass) { _passes.push_back(&pass); }

private:
    friend class RenderPipeline;

    std::vector<RenderPass*> _passes;
};

}  // namespace Quillmarsh::inline Engine
