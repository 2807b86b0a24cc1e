#pragma once

#include "Engine/Gltf/Decode/Accessors.h"

#include <memory>

namespace draco {
class Mesh;
}

namespace Quillmarsh::inline Engine::Gltf {

/// A primitive of the extension KHR_draco_mesh_compression, unpacked.
class DracoMesh {
public:
    DracoMesh(Source& source, int bufferView);
    ~DracoMesh();

    /// Three for each triangle.
    Numbers Indices() const;
    /// The attribute of that id, meant as the accessor says.
    Numbers Attribute(int id, int accessor) const;

private:
    Source& _source;
    std::unique_ptr<draco::Mesh> _mesh;
};

}  // namespace Quillmarsh::inline Engine::Gltf
