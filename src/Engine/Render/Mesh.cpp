/*
 * Holds a mesh's data on the CPU and sends it to one vertex buffer and one index buffer under one
 * vertex array. The vertex lists are not interleaved but lie one after another, in the order that
 * `VertexLists` gives them. All sending goes through `UploadPiece`, either in one go from `Upload`
 * or spread over frames by a caller. Only the last piece marks the mesh as uploaded, and `Edit`
 * takes that mark away, so that the next upload starts afresh.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Render/Gl.h"

namespace Quillmarsh::inline Engine {
namespace {

/// One vertex list, in the layout that the vertex buffer gives it.
struct VertexList {
    // Serves both as the attribute's number and as the binding point of its buffer.
    GLuint attribute;
    GLint components;
    GLenum type;
    GLsizei stride;
    const void* data;
    GLsizeiptr bytes;  ///< 0 when the mesh has none, or not one for each vertex.
};

// Returns an entry for every list, even an empty one, so that piece numbers do not depend on what
// a mesh contains. The entries point into `data` and are valid only while its lists stay
// unchanged.
std::vector<VertexList> VertexLists(const MeshData& data)
{
    std::vector<VertexList> lists;
    const auto add = [&](GLuint attribute, auto list, GLint components, GLenum type) {
        const bool whole = !list.empty() && list.size() == data.positions.size();
        lists.push_back({attribute, components, type, static_cast<GLsizei>(sizeof list[0]), list.data(),
                         whole ? static_cast<GLsizeiptr>(list.size_bytes()) : 0});
    };
    add(Attribute::Position, std::span(data.positions), 3, GL_FLOAT);
    add(Attribute::Normal, std::span(data.normals), 3, GL_FLOAT);
    add(Attribute::Tangent, std::span(data.tangents), 4, GL_FLOAT);
    add(Attribute::Color, std::span(data.colors), 4, GL_FLOAT);
    add(Attribute::Uv, std::span(data.uv), 2, GL_FLOAT);
    add(Attribute::Uv2, std::span(data.uv2), 4, GL_FLOAT);
    add(Attribute::Joints, std::span(data.joints), 4, GL_UNSIGNED_BYTE);
    add(Attribute::Weights, std::span(data.weights), 4, GL_FLOAT);
    return lists;
}

/// Per-instance vec4 inputs that follow one another in one buffer, which a draw binds and switches on.
void DescribeInstanceData(GLuint first, GLuint count)
{
    for (GLuint i = 0; i < count; ++i) {
        // The inputs share the binding point `first` and differ in their offset, 0, 16 and 32
        // bytes for three of them.
        glVertexAttribFormat(first + i, 4, GL_FLOAT, GL_FALSE, i * sizeof(Vec4));
        glVertexAttribBinding(first + i, first);
    }
    // Moves on once per instance instead of once per vertex.
    glVertexBindingDivisor(first, 1);
}

/// With the vertex array bound.
void MakeRoomForVertices(std::span<const VertexList> lists, GLuint buffer)
{
    GLsizeiptr size = 0;
    for (const VertexList& list : lists) {
        size += list.bytes;
        // The mesh may have had this list at an earlier upload, and a draw would otherwise go on
        // reading the old array.
        if (list.bytes == 0) glDisableVertexAttribArray(list.attribute);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Only reserves the room; `FillVertexList` copies the content in afterwards.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
}

/// The one at `index` of `lists`, with the vertex array bound.
void FillVertexList(std::span<const VertexList> lists, std::size_t index, GLuint buffer)
{
    const VertexList& list = lists[index];
    if (list.bytes == 0) return;
    // With 100 vertices that have 12-byte positions and normals but neither tangents nor colours,
    // the uv list starts at byte 2400.
    GLintptr offset = 0;
    for (std::size_t before = 0; before < index; ++before)
        offset += lists[before].bytes;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, offset, list.bytes, list.data);
    glEnableVertexAttribArray(list.attribute);
    glVertexAttribFormat(list.attribute, list.components, list.type, GL_FALSE, 0);
    glBindVertexBuffer(list.attribute, buffer, offset, list.stride);
}

GLenum UploadIndices(const MeshData& data, GLuint buffer)
{
    constexpr std::size_t MostForShortIndices = 65000;
    const auto upload = [](auto indices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
    };
    // This binding is stored in the bound vertex array, so the mesh's own must be bound at this
    // point.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    // Up to 65000 vertices the highest index is 64999, which fits into 16 bits.
    if (data.positions.size() > MostForShortIndices) {
        upload(std::span(data.indices));
        return GL_UNSIGNED_INT;
    }
    // Scratch space that keeps its memory between calls. `glBufferData` has copied the content by
    // the time it returns.
    static std::vector<std::uint16_t> s_short;
    s_short.assign(data.indices.begin(), data.indices.end());
    upload(std::span(s_short));
    return GL_UNSIGNED_SHORT;
}

}  // namespace

MeshPtr Mesh::Create(std::string name, MeshData data)
{
    return std::make_shared<Mesh>(std::move(name), std::move(data));
}

const MeshPtr& Mesh::Cube()
{
    static PerRun<MeshPtr> s_cube;
    // The assignment yields the stored pointer itself, so both branches return a reference that
    // outlives the call.
    return *s_cube ? *s_cube : *s_cube = Create("Cube", MeshData::Cube());
}

const MeshPtr& Mesh::Quad()
{
    static PerRun<MeshPtr> s_quad;
    return *s_quad ? *s_quad : *s_quad = Create("Quad", MeshData::Quad());
}

Mesh::Mesh(std::string name, MeshData data) : _name(std::move(name)), _data(std::move(data))
{
    ++LiveResources.meshes;
}

Mesh::~Mesh()
{
    --LiveResources.meshes;
    // A mesh that was never sent has no GL objects to delete.
    if (_vertexArray == 0) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

MeshData& Mesh::Edit()
{
    _uploaded = false;
    // Computed bounds are dropped and found again on demand, while bounds set by a caller survive
    // every edit.
    if (!_boundsGiven) _bounds.reset();
    return _data;
}

const Bounds& Mesh::LocalBounds() const
{
    // Computed at the first request and then kept. Positions changed later through a reference
    // from an earlier `Edit` do not reach them; a new call to `Edit` is needed.
    if (!_bounds) _bounds = Bounds::Around(_data.positions);
    return *_bounds;
}

void Mesh::SetLocalBounds(const Bounds& bounds)
{
    _bounds = bounds;
    _boundsGiven = true;
}

void Mesh::Upload()
{
    if (_uploaded) return;
    // Two more than there are lists: the room before them and the indices after them.
    for (std::size_t piece = 0, pieces = VertexLists(_data).size() + 2; piece < pieces; ++piece)
        UploadPiece(piece);
}

std::vector<std::size_t> Mesh::UploadPieces() const
{
    // With 1200 bytes each of positions and normals and nothing else, the pieces are 2400, 1200,
    // 1200, six zeros and the indices.
    std::vector<std::size_t> pieces{0};
    for (const VertexList& list : VertexLists(_data)) {
        pieces.front() += list.bytes;  // a driver may clear new room, which costs as much as filling it
        pieces.push_back(list.bytes);
    }
    // Counted at their full width, so a mesh that gets 16-bit indices sends half of this.
    pieces.push_back(std::span(_data.indices).size_bytes());
    return pieces;
}

void Mesh::UploadPiece(std::size_t piece)
{
    // If a draw has sent the whole mesh in the meantime, the remaining pieces have nothing left to
    // do.
    if (_uploaded) return;
    // Described anew for each piece, with offsets that must match the room made by piece 0. If a
    // list changes its size between pieces, sending has to begin again at 0.
    const std::vector<VertexList> lists = VertexLists(_data);
    // The GL objects are made once and reused by later uploads, and the layout of the per-instance
    // inputs stays with the vertex array.
    if (piece == 0 && _vertexArray == 0) {
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindVertexArray(_vertexArray);
        DescribeInstanceData(Attribute::ObjectRows, 3);
        DescribeInstanceData(Attribute::Record, 2);
    }
    glBindVertexArray(_vertexArray);
    if (piece == 0) {
        MakeRoomForVertices(lists, _vertexBuffer);
    } else if (piece <= lists.size()) {
        FillVertexList(lists, piece - 1, _vertexBuffer);
    } else {
        _indexType = UploadIndices(_data, _indexBuffer);
        _uploaded = true;
    }
}

}  // namespace Quillmarsh::inline Engine
