#include "Engine/Render/Mesh.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Render/Gl.h"

namespace Quillmarsh::inline Engine {
namespace {

/// Calls visit(attribute, list, components, type) for each of a mesh's vertex lists.
void ForEachList(const MeshData& data, auto&& visit)
{
    visit(Attribute::Position, std::span(data.positions), 3, GL_FLOAT);
    visit(Attribute::Normal, std::span(data.normals), 3, GL_FLOAT);
    visit(Attribute::Tangent, std::span(data.tangents), 4, GL_FLOAT);
    visit(Attribute::Color, std::span(data.colors), 4, GL_FLOAT);
    visit(Attribute::Uv, std::span(data.uv), 2, GL_FLOAT);
    visit(Attribute::Uv2, std::span(data.uv2), 4, GL_FLOAT);
    visit(Attribute::Joints, std::span(data.joints), 4, GL_UNSIGNED_BYTE);
    visit(Attribute::Weights, std::span(data.weights), 4, GL_FLOAT);
}

/// Per-instance vec4 inputs that follow one another in one buffer, which a draw binds and switches on.
void DescribeInstanceData(GLuint first, GLuint count)
{
    for (GLuint i = 0; i < count; ++i) {
        glVertexAttribFormat(first + i, 4, GL_FLOAT, GL_FALSE, i * sizeof(Vec4));
        glVertexAttribBinding(first + i, first);
    }
    glVertexBindingDivisor(first, 1);
}

void UploadVertices(const MeshData& data, GLuint buffer)
{
    GLsizeiptr size = 0;
    ForEachList(data, [&](GLuint, auto list, GLint, GLenum) { size += static_cast<GLsizeiptr>(list.size_bytes()); });
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);

    GLintptr offset = 0;
    ForEachList(data, [&](GLuint attribute, auto list, GLint components, GLenum type) {
        if (list.empty() || list.size() != data.positions.size()) return glDisableVertexAttribArray(attribute);
        const auto bytes = static_cast<GLsizeiptr>(list.size_bytes());
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, list.data());
        glEnableVertexAttribArray(attribute);
        glVertexAttribFormat(attribute, components, type, GL_FALSE, 0);
        glBindVertexBuffer(attribute, buffer, offset, sizeof list[0]);
        offset += bytes;
    });
}

GLenum UploadIndices(const MeshData& data, GLuint buffer)
{
    constexpr std::size_t MostForShortIndices = 65000;
    const auto upload = [](auto indices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
    };
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    if (data.positions.size() > MostForShortIndices) {
        upload(std::span(data.indices));
        return GL_UNSIGNED_INT;
    }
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
    if (_vertexArray == 0) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

MeshData& Mesh::Edit()
{
    _uploaded = false;
    if (!_boundsGiven) _bounds.reset();
    return _data;
}

const Bounds& Mesh::LocalBounds() const
{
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
    if (std::exchange(_uploaded, true)) return;
    if (_vertexArray == 0) {
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindVertexArray(_vertexArray);
        DescribeInstanceData(Attribute::ObjectRows, 3);
        DescribeInstanceData(Attribute::Record, 2);
    }
    glBindVertexArray(_vertexArray);
    UploadVertices(_data, _vertexBuffer);
    _indexType = UploadIndices(_data, _indexBuffer);
}

}  // namespace Quillmarsh::inline Engine
