#pragma once

#include "Engine/Render/MeshData.h"
#include "Engine/Render/Resources.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::inline Engine {

/// Triangles for the GPU, with 16-bit indices where they suffice. Its data stays readable, and goes to the GPU
/// when it is next drawn.
class Mesh {
public:
    static MeshPtr Create(std::string name, MeshData data = {});
    /// Shared meshes of `MeshData::Cube` and `MeshData::Quad`.
    static const MeshPtr& Cube();
    static const MeshPtr& Quad();

    Mesh(std::string name, MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& Name() const { return _name; }
    const MeshData& Data() const { return _data; }
    /// The data, to be changed before anything else is asked of the mesh. Refilling it reuses its memory.
    MeshData& Edit();

    /// Around the positions, unless others were set for a shader that moves them.
    const Bounds& LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);

    /// Goes to the GPU now, so that the first draw need not wait for it.
    void Upload();
    /// For a large mesh that goes to the GPU over several frames: the bytes of each piece, in the order of sending.
    /// The first makes room for the vertices, each further one fills a vertex list, and the last sends the indices.
    std::vector<std::size_t> UploadPieces() const;
    /// Pieces go in order, each once. A draw in between sends the whole mesh again at once.
    void UploadPiece(std::size_t piece);

private:
    friend class Gl;

    std::string _name;
    MeshData _data;
    mutable std::optional<Bounds> _bounds;
    bool _boundsGiven = false;
    bool _uploaded = false;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _indexType = 0;
};

}  // namespace Quillmarsh::inline Engine
