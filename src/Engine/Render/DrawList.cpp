/*
 * Turns the scene's mesh renderers and the submitted draw calls into OpenGL draws for one camera.
 * `Gather` collects what the camera could show, with bounds relative to its eye; each `Draw` then
 * picks and sorts the items of one stage, uploads their matrices in that order and issues
 * neighbours that are alike as one instanced batch. The items point into the scene and into the
 * submitted calls, so both must stay in place from `Gather` to the last `Draw`. `_rows` is scratch
 * memory that the steps share.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/GpuBuffer.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::inline Engine {
namespace {

constexpr std::string_view ShadowPass = "ShadowCaster";
// The fourth row of an affine matrix is always 0 0 0 1 and is not sent.
constexpr int RowsPerMatrix = 3;
/// How far a skin may reach beyond its mesh at rest, as a factor on the longest extent.
constexpr float SkinReach = 1.5f;

void AppendRows(std::vector<Vec4>& rows, const Mat4& matrix)
{
    // glm stores columns, so the transposed matrix's columns are the rows wanted.
    const Mat4 transposed = transpose(matrix);
    rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
}

void PublishJoints(const Skin& skin, std::vector<Vec4>& rows)
{
    // Overwrites the rows of the instances, which `UploadMatrices` has already copied to its
    // buffer by the time a batch is drawn.
    rows.clear();
    // A missing joint gets a zero matrix, which keeps the later joints at their indices. The
    // shorter of the two lists sets the count.
    for (std::size_t i = 0; i < std::min(skin.joints.size(), skin.inverseBind.size()); ++i)
        AppendRows(rows, skin.joints[i] ? skin.joints[i]->LocalToWorld() * skin.inverseBind[i] : Mat4(0));
    ShaderGlobals().Set("_JointRows", rows);
}

/// The angle below which a thing's whole box is too small on the screen to be worth its triangles.
float SpeckAngle(const Camera& camera)
{
    constexpr float Pixels = 3;
    // For 60 degrees and 1080 pixels this is about 0.0032, so at 100 metres a box with a diagonal
    // under 0.32 metres is left out. Orthographic size does not shrink with distance, and 0 leaves
    // nothing out.
    return camera.orthographicSize ? 0 : Pixels * 2 * std::tan(camera.fieldOfView * Deg2Rad / 2) / camera.PixelSize().y;
}

void SwitchAttributes(GLuint first, GLuint count, void (*set)(GLuint))
{
    for (GLuint i = 0; i < count; ++i)
        set(first + i);
}

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// Reads the command back from the buffer that `Issue` has bound. Mapping may wait for the GPU to
// finish writing it, so it is done only while such triangles are counted.
std::int64_t ReadIndirectTriangles(std::size_t offset)
{
    const auto* command = static_cast<const IndirectCommand*>(glMapBufferRange(
        GL_DRAW_INDIRECT_BUFFER, static_cast<GLintptr>(offset), sizeof(IndirectCommand), GL_MAP_READ_BIT));
    const std::int64_t triangles = command ? std::int64_t{command->indexCount} / 3 * command->instanceCount : 0;
    glUnmapBuffer(GL_DRAW_INDIRECT_BUFFER);
    return triangles;
}

}  // namespace

// `Choose` only ever sets the mark, so it adds up over stages and cameras until it is cleared
// here.
void DrawList::ForgetVisibility()
{
    for (MeshRenderer& renderer : Scene::All<MeshRenderer>())
        renderer._visible = false;
}

void DrawList::Gather(const Camera& camera, std::span<const DrawCall> submitted)
{
    const Vec3 eye = camera.Object().Position();
    const auto drawable = [&](const MeshPtr& mesh, const MaterialPtr& material, int layer) {
        return mesh && material && !mesh->Data().indices.empty() && (camera.cullingMask >> layer & 1) != 0;
    };

    const float speck = SpeckAngle(camera);
    _items.clear();
    for (MeshRenderer& renderer : Scene::All<MeshRenderer>()) {
        if (!renderer.Enabled() || !drawable(renderer.mesh, renderer.material, renderer.Object().layer)) continue;
        const Bounds bounds = renderer.WorldBounds();
        const float metres = distance(bounds.centre, eye);
        Mesh* mesh = renderer.MeshAt(metres);
        // Twice the extents' length is the box's diagonal, compared with what the speck angle
        // spans at this distance. Submitted calls are not put to this test.
        if (!mesh || 2 * length(bounds.extents) < speck * metres) continue;
        Item& item =
            _items.emplace_back(mesh, renderer.material.get(), renderer.block.get(), &renderer.Object().LocalToWorld(),
                                bounds, renderer.castShadows, renderer.receiveShadows, &renderer);
        Vec3& extents = item.bounds.extents;
        // A pose can turn the longest side any way, so the box becomes a cube: extents of 0.3, 0.9
        // and 0.2 all become 1.35.
        if (item.Skinned()) extents = Vec3(SkinReach * std::max({extents.x, extents.y, extents.z}));
    }
    for (const DrawCall& call : submitted) {
        // A call that names no camera is for every one.
        const bool forThisCamera = call.camera.Id() == Identity{} || call.camera.Id() == camera.Id();
        if (!forThisCamera || !drawable(call.mesh, call.material, call.layer)) continue;
        _items.emplace_back(call.mesh.get(), call.material.get(), call.block.get(), &call.matrix,
                            call.worldBounds ? *call.worldBounds : call.mesh->LocalBounds().Transformed(call.matrix),
                            call.castShadows, call.receiveShadows, nullptr, &call);
    }
    // From here on the bounds count from the eye, as the frustum given to `Draw` must.
    for (Item& item : _items)
        item.bounds.centre -= eye;
    // A NaN distance would break the ordering that sorting by depth relies on.
    std::erase_if(_items, [](const Item& item) { return !IsFinite(item.bounds.centre); });
}

void DrawList::Draw(Stage stage, const Frustum& aroundEye)
{
    // Has to come first: the upload follows the order of `_chosen`, and batches find their
    // matrices by position in it.
    Choose(stage, aroundEye);
    if (_chosen.empty()) return;
    UploadMatrices();
    for (std::size_t first = 0, end = 0; first < _chosen.size(); first = end) {
        const Item& item = *_chosen[first];
        // Only neighbours join, so transparent items sorted A, B, A make three batches. An item
        // that is not plain always stands alone.
        for (end = first + 1; end < _chosen.size(); ++end)
            if (!item.Plain() || !_chosen[end]->Plain() || _chosen[end]->Likeness() != item.Likeness()) break;
        DrawBatch(stage, first, static_cast<int>(end - first));
    }
    // Undoes what a mirrored batch may have left behind.
    glFrontFace(GL_CW);
}

void DrawList::Choose(Stage stage, const Frustum& aroundEye)
{
    _chosen.clear();
    for (const Item& item : _items) {
        // An item may cast a shadow whatever its queue. Otherwise the queue decides, and the
        // comparison of two truths puts each item in exactly one of the opaque and transparent
        // stages.
        const bool belongs = stage == Stage::Shadows
                                 ? item.castShadows && item.material->PassEnabled(ShadowPass)
                                 : (item.queue <= RenderQueue::LastOpaque) == (stage == Stage::Opaque);
        if (!belongs || !aroundEye.Touches(item.bounds)) continue;
        _chosen.push_back(&item);
        if (item.renderer) item.renderer->_visible = true;
    }

    // Items lie in the order in which they were gathered, so their addresses settle ties the same way every frame.
    if (stage == Stage::Transparent)
        std::ranges::sort(_chosen, {},
                          [](const Item* item) { return std::tuple(item->queue, -length(item->bounds.centre), item); });
    else
        std::ranges::sort(_chosen, {}, [](const Item* item) { return std::pair(item->Likeness(), item); });
}

void DrawList::UploadMatrices()
{
    // Each item takes four vectors, three rows and its record, and a submitted call has zeros for
    // the record. `DrawBatch` counts on this layout.
    _rows.clear();
    for (const Item* item : _chosen) {
        AppendRows(_rows, *item->matrix);
        _rows.push_back(item->renderer ? item->renderer->record : Vec4(0));
    }
    if (!_matrices) _matrices = GpuBuffer::Create(sizeof(Mat4));
    glBindBuffer(GL_ARRAY_BUFFER, Gl::Name(*_matrices));
    // Specifying the whole store anew lets it grow with the list, and draws already issued keep
    // the data they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_rows.size() * sizeof(Vec4)), _rows.data(), GL_STREAM_DRAW);
}

void DrawList::DrawBatch(Stage stage, std::size_t first, int count)
{
    constexpr GLsizei MatrixSize = RowsPerMatrix * sizeof(Vec4);
    constexpr GLsizei InstanceSize = MatrixSize + sizeof(Vec4);
    const Item& item = *_chosen[first];
    const GpuBuffer* records = item.call ? item.call->records.get() : nullptr;
    ShaderGlobals().Set("_ReceiveShadows", item.receiveShadows ? 1.0f : 0.0f);
    if (item.Skinned()) PublishJoints(item.renderer->skin, _rows);

    const GLenum indexType = Gl::BindMesh(*item.mesh);
    // The copies of a draw that is instanced by itself all read its one matrix.
    const GLsizei stride = item.Plain() ? InstanceSize : 0;
    // An instance is 64 bytes, so a batch that starts at the sixth item begins at byte 320.
    const auto offset = static_cast<GLintptr>(first * InstanceSize);
    glBindVertexBuffer(Attribute::ObjectRows, Gl::Name(*_matrices), offset, stride);
    SwitchAttributes(Attribute::ObjectRows, RowsPerMatrix, glEnableVertexAttribArray);
    // Without records of its own, a draw has both attributes switched off and then just the first
    // switched on again, to read the record behind each matrix.
    SwitchAttributes(Attribute::Record, 2, records ? glEnableVertexAttribArray : glDisableVertexAttribArray);
    if (records) {
        glBindVertexBuffer(Attribute::Record, Gl::Name(*records),
                           static_cast<GLintptr>(item.call->firstRecord * DrawCall::InstanceRecordSize),
                           DrawCall::InstanceRecordSize);
    } else {
        glBindVertexBuffer(Attribute::Record, Gl::Name(*_matrices), offset + MatrixSize, stride);
        glEnableVertexAttribArray(Attribute::Record);
    }
    // Mirroring reverses the winding of the triangles, so the front faces are then the other way
    // round.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);

    const auto& passes = item.material->GetShader()->File().passes;
    for (int pass = 0; pass < std::ssize(passes); ++pass) {
        // The shadow stage runs only the shadow pass, and the other stages run all but that one.
        if ((passes[pass].name == ShadowPass) != (stage == Stage::Shadows) || !item.material->PassEnabled(pass))
            continue;
        if (Gl::UsePass(*item.material, pass, item.block, item.Skinned()))
            Issue(item, indexType, item.call && !item.Plain() ? item.call->instances : count);
    }
}

void DrawList::Issue(const Item& item, GLenum indexType, int instances) const
{
    if (item.call && item.call->commands) {
        // `command` is an index into the buffer, while OpenGL wants bytes. The instance count
        // comes from the command itself, not from `instances`.
        const std::size_t offset = item.call->command * sizeof(IndirectCommand);
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, Gl::Name(*item.call->commands));
        glDrawElementsIndirect(GL_TRIANGLES, indexType, BufferOffset(offset));
        Gl::CountDraw(countIndirectTriangles ? ReadIndirectTriangles(offset) : 0);
    } else {
        const int first = item.call ? item.call->firstIndex : 0;
        // Without a count of its own, a call draws to the end of the mesh: from index 60 of 300,
        // that is 240 indices.
        const int rest = static_cast<int>(item.mesh->Data().indices.size()) - first;
        Gl::DrawIndices(indexType, first, item.call ? item.call->indexCount.value_or(rest) : rest, instances);
    }
}

}  // namespace Quillmarsh::inline Engine
