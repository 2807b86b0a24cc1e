#pragma once

#include "Demo/Display/BoxLooks.h"
#include "Demo/Display/BoxMeasures.h"
#include "Engine/Render/Camera.h"

namespace Quillmarsh::Demo {

/// The scene objects that the box is made of: wall, frame, lining, dividers, glass, labels, camera and watermark.
/// They go with it. It knows nothing of finds or of what is selected, and does as `CornellBox` says.
class BoxSet {
public:
    /// The camera starts switched off, with the settings of `like` if there is one.
    BoxSet(const BoxMeasures& measures, Camera* like);
    BoxSet(const BoxSet&) = delete;
    BoxSet& operator=(const BoxSet&) = delete;
    ~BoxSet();

    /// False once the scene has been cleared from under it.
    bool Standing() const { return static_cast<bool>(_root); }
    SceneObject& Root() const { return *_root; }
    Camera& View() const { return *_camera; }

    void ApplyLooks(const BoxLooks::LightLook& light, const BoxLooks::WallLook& wall);
    /// Replaces the dividers.
    void Divide(const BoxLayouts::Layout& layout);
    /// Tells the lining what stands before it in a compartment and what light gets through that, for the shade
    /// behind it. Bounds of no size stand for nothing.
    void ShadeBehind(int compartment, const Bounds& find, Vec3 through = Vec3(0));
    /// Has a find's materials take the room's light as the box itself does, under the light last applied.
    void LightAsIndoors(SceneObject& model) const;
    void Outline(std::optional<Rect> compartment);
    SceneObject& AddLabel(int number, const Rect& compartment, std::string_view asset, std::string name);
    /// None hides it.
    void ShowMark(std::optional<Color> ink);

private:
    /// As many as the shader has room for.
    static constexpr int MaxCompartments = 9;

    void BuildCase();
    void BuildCamera(Camera* like);
    void BuildMark();
    SceneObject& Block(SceneObject& parent, std::string name, Vec3 centre, Vec3 size, MaterialPtr material,
                       bool castShadows = true) const;

    const BoxMeasures _measures;
    Ref<SceneObject> _root;
    Ref<SceneObject> _inside;
    Ref<SceneObject> _outline;
    Ref<SceneObject> _mark;
    Ref<Camera> _camera;
    MaterialPtr _divX, _divY, _paper, _slip, _glow, _plaster, _glassMat;
    PropertyBlockPtr _shape;  ///< What every surface needs to know of the whole, to shade its corners.
    float _greySky = 0;       ///< BoxLooks::GreySky of the light in force.
    std::array<Vec4, MaxCompartments> _findShades{};
    std::array<Vec4, MaxCompartments> _findGlass{};
};

}  // namespace Quillmarsh::Demo
