#pragma once

#include "Engine/Render/Gl.h"
#include "Engine/Render/MeshRenderer.h"

namespace Quillmarsh::inline Engine {

/// All that one camera may draw. Each stage takes its share, culls and sorts it, and draws equal neighbours as
/// instances.
class DrawList {
public:
    enum class Stage { Shadows, Opaque, Transparent };

    bool countIndirectTriangles = false;

    /// Marks every renderer as unseen, until a camera sees it.
    static void ForgetVisibility();

    /// Takes the scene's renderers and the submitted draws, which must stay as they are until all is drawn.
    void Gather(const Camera& camera, std::span<const DrawCall> submitted);
    /// Into the bound target. The frustum is relative to the camera's position.
    void Draw(Stage stage, const Frustum& aroundEye);

private:
    struct Item {
        Mesh* mesh;
        const Material* material;
        const PropertyBlock* block;
        const Mat4* matrix;
        Bounds bounds;  ///< Relative to the eye.
        bool castShadows;
        bool receiveShadows;
        MeshRenderer* renderer = nullptr;
        const DrawCall* call = nullptr;
        int queue = material->Queue();
        bool mirrored = determinant(Mat3(*matrix)) < 0;

        bool Skinned() const { return renderer && !renderer->skin.joints.empty(); }
        /// Whether it differs from its like in nothing but its matrix and its record.
        bool Plain() const
        {
            return call ? call->instances == 1 && !call->commands && !call->records && !Partial() : !Skinned();
        }
        bool Partial() const { return call && (call->firstIndex != 0 || call->indexCount); }
        auto Likeness() const { return std::tuple(queue, material, mesh, block, receiveShadows, mirrored); }
    };

    void Choose(Stage stage, const Frustum& aroundEye);
    void UploadMatrices();
    void DrawBatch(Stage stage, std::size_t first, int count);
    void Issue(const Item& item, GLenum indexType, int instances) const;

    std::vector<Item> _items;
    std::vector<const Item*> _chosen;
    std::vector<Vec4> _rows;
    GpuBufferPtr _matrices;
};

}  // namespace Quillmarsh::inline Engine
