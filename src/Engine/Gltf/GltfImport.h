#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Gltf/MaterialGenerator.h"
#include "Engine/Gltf/ModelNode.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::inline Engine {

class SceneObject;
struct DecodedModel;

/// One model from a glTF 2.0 binary file: its meshes, textures, materials and clips, ready to be put in the scene.
///
///     GltfImport import(std::make_unique<MyGenerator>());
///     co_await import.Load(path);
///     if (import.Succeeded() && holder) import.InstantiateMainScene(*holder);
///
/// The file may come from anywhere: whatever is wrong with it makes a failed load with a reason, and nothing
/// outside it is ever read. The model is mirrored in x, from glTF's hand into ours, so what faces +z still does.
/// Instances share the import's resources and keep them alive, so an import may be dropped at any time after its
/// load. While it loads it must stay where it is.
class GltfImport {
public:
    /// Without a generator the materials are those of `PlainMaterialGenerator`.
    explicit GltfImport(std::unique_ptr<IMaterialGenerator> generator = nullptr);

    /// Reads and decodes on the task pool, then goes to the GPU a little each frame. Stopping the routine abandons
    /// the load.
    Routine Load(Path file);
    /// All at once, for what a scene cannot begin without: "animals/gull.glb".
    Result<> LoadPackaged(const Path& packaged);
    /// What each texture of a model would be made as, found by decoding the file on the task pool; none when it
    /// does not read.
    static Task<std::vector<TextureDesc>> ReadTextureShapes(Path file);

    bool Succeeded() const { return _succeeded; }
    /// Why the load failed.
    const std::string& Reason() const { return _reason; }

    /// Makes an object for each node of the main scene, named uniquely within the model, under `parent`.
    void InstantiateMainScene(SceneObject& parent) const;

    int TextureCount() const { return static_cast<int>(_textures.size()); }
    /// Null when there is none at that index, no material uses it, or its picture lies outside the file.
    TexturePtr GetTexture(int index) const;
    /// Whether the textures are stored top row first, as all of a model's are when one of them is compressed.
    bool TexturesFlipped() const { return _texturesFlipped; }

    const std::vector<AnimationClip>& Clips() const { return _clips; }

private:
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
    };

    Routine Adopt(DecodedModel model, bool atOnce);

    std::unique_ptr<IMaterialGenerator> _generator;
    bool _succeeded = false;
    std::string _reason;

    std::vector<TexturePtr> _textures;
    bool _texturesFlipped = false;
    std::vector<std::vector<Part>> _meshes;
    std::vector<ModelNode> _nodes;
    std::vector<ModelSkin> _skins;
    std::vector<AnimationClip> _clips;
};

}  // namespace Quillmarsh::inline Engine
