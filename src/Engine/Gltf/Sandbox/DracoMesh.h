#pragma once

#include "Engine/Gltf/File/Accessors.h"

#include <memory>

struct draco_host;

namespace Quillmarsh::inline Engine::Gltf {

/// A primitive of the extension KHR_draco_mesh_compression, unpacked in a `Sandbox`.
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
    std::unique_ptr<draco_host> _host;
    std::uint32_t _decoder = 0;  ///< This and the mesh are addresses in the module's memory.
    std::uint32_t _mesh = 0;
};

}  // namespace Quillmarsh::inline Engine::Gltf
