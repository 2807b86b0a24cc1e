#pragma once

#include <memory>

/// GPU resources are shared by reference count, made and dropped on the main thread, and gone before the run ends
/// (keep a static one in a `PerRun`).
namespace Quillmarsh::inline Engine {

using GpuBufferPtr = std::shared_ptr<class GpuBuffer>;
using MaterialPtr = std::shared_ptr<class Material>;
using MeshPtr = std::shared_ptr<class Mesh>;
using PropertyBlockPtr = std::shared_ptr<class PropertyBlock>;
using ShaderPtr = std::shared_ptr<class Shader>;
using TexturePtr = std::shared_ptr<class Texture>;

/// How many of each exist, to see that a long walk leaks none.
struct ResourceCounts {
    int textures = 0;
    int meshes = 0;
    int buffers = 0;
};

inline ResourceCounts LiveResources;

}  // namespace Quillmarsh::inline Engine
