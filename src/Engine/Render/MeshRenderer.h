#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {

/// What moves a mesh that has joints and weights. Its vertices follow the joints alone, not the renderer's object.
struct Skin {
    static constexpr int MaxJoints = 64;

    std::vector<Ref<SceneObject>> joints;
    std::vector<Mat4> inverseBind;  ///< Per joint: from the mesh's space into the joint's at rest.
};

/// Draws one mesh with one material where its object is. Renderers that share mesh, material and block are drawn
/// together as instances.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material;
    PropertyBlockPtr block;  ///< Values for this renderer alone.
    bool castShadows = true;
    bool receiveShadows = true;
    Skin skin;       ///< Empty for a rigid mesh.
    Vec4 record{0};  ///< Reaches the shader as `inRecordA`. Unlike a block, it may differ among instances.

    // Metres from the eye to the middle of its bounds.
    float farFrom = std::numeric_limits<float>::infinity();       ///< From here on `farMesh` is drawn instead,
    float drawDistance = std::numeric_limits<float>::infinity();  ///< and from here on nothing.
    MeshPtr farMesh;                                              ///< Coarser, within the same bounds and skin.

    MeshRenderer() = default;
    MeshRenderer(MeshPtr drawn, MaterialPtr drawnWith) : mesh(std::move(drawn)), material(std::move(drawnWith)) {}

    Bounds LocalBounds() const;
    /// Of the mesh at rest, also when it is skinned.
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().LocalToWorld()); }

    /// Whether a camera saw it in the last frame that was drawn; true until one has been.
    bool Visible() const { return _visible; }

private:
    friend class DrawList;

    void CloneOnto(SceneObject& twin, const Twins& twins) const override;

    /// Null when it is too far away to be drawn.
    Mesh* MeshAt(float metres) const;

    bool _visible = true;
};

}  // namespace Quillmarsh::inline Engine
