#pragma once

#include "Demo/Collection/PlayerCollection.h"
#include "Engine/Gltf/GltfImport.h"

namespace Quillmarsh::Demo {

enum class ModelTier { Beach, Examine };

/// A model of a kept find, as the shelf and the box show it: dry, off the ground and lit as in the hand.
class KeptModel {
public:
    /// Without a shader, the find shader is looked up by its name.
    KeptModel(PlayerCollection::Entry entry, ShaderPtr shader);

    /// Fetches and imports. Stopping the routine gives up the download or the import.
    Routine Load(ModelTier tier);
    /// Whether the last load had a file to work on, readable or not.
    bool FileFound() const { return _fileFound; }
    bool Loading() const { return _loading; }
    bool Succeeded() const { return _import.Succeeded(); }

    /// A new root object at the origin. Copies share their meshes, textures and materials.
    SceneObject& Instantiate(std::string name, bool castShadows) const;

private:
    PlayerCollection::Entry _entry;
    GltfImport _import;
    bool _fileFound = false;
    bool _loading = false;
};

/// The turn that lays a model on its thinnest side; none for a model without a mesh.
Quat RestRotationOf(const SceneObject& model);
/// `spin` after a drag of so many pixels by someone who looks along `view`. The screen's width is one full turn.
Quat SpunByDrag(Quat spin, Vec2 screenDelta, Quat view);

}  // namespace Quillmarsh::Demo
