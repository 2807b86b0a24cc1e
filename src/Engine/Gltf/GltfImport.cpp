/*
 * Turns a model file into GPU resources and builds scene objects from them. `Load` decodes in a
 * task while frames go by, `LoadPackaged` on the spot; both pass the result to `Adopt`. That sends
 * the textures, then makes the materials that look them up, then the meshes that are paired with
 * those materials. `InstantiateMainScene` only reads what `Adopt` stored, so it can be called
 * repeatedly.
 */
#include "Engine/Gltf/GltfImport.h"

#include "Engine/Core/TaskPool.h"
#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Gltf/Glb.h"
#include "Engine/Gltf/PacedUpload.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"

namespace Quillmarsh::inline Engine {
namespace {

/// Desktop drivers offer the phones' formats too, but unpack them behind the scenes; so theirs comes first.
TextureFormat BestCompressedFormat()
{
    for (const TextureFormat format : {TextureFormat::Bc7, TextureFormat::Astc4x4, TextureFormat::Etc2})
        if (Texture::Supports(format)) return format;
    return TextureFormat::Rgba8;
}

Result<DecodedModel> DecodeFile(const Path& file, TextureFormat compressedAs)
{
    // Refuses a foreign or oversized file after its first few bytes, before the whole of it is
    // read into memory.
    if (const Result<> header = Glb::CheckHeader(file); !header) return Failure{header.Reason()};
    const Result<Bytes> bytes = Files::ReadBytes(file);
    if (!bytes) return Failure{bytes.Reason()};
    return DecodeModel(*bytes, compressedAs);
}

// `objects` runs parallel to the model's nodes, so a joint's node index finds its object. The
// indices must be in range already.
Skin BindSkin(const ModelSkin& skin, const std::vector<SceneObject*>& objects)
{
    Skin bound{.inverseBind = skin.inverseBind};
    for (const int joint : skin.joints)
        bound.joints.emplace_back(objects[joint]);
    return bound;
}

}  // namespace

GltfImport::GltfImport(std::unique_ptr<IMaterialGenerator> generator)
    : _generator(generator ? std::move(generator) : std::make_unique<PlainMaterialGenerator>())
{}

// The path is taken by value because the routine runs on after the call has returned.
Routine GltfImport::Load(Path file)
{
    // The format is chosen as the capture is made, on the calling thread and not in the task.
    Task<Result<DecodedModel>> decoding([file, format = BestCompressedFormat()] { return DecodeFile(file, format); });
    do
        co_await NextFrame();
    while (!decoding.Finished());

    // A task that ends without a result counts as having run out of memory.
    Result<DecodedModel> model = decoding.Take().value_or(Failure{"out of memory"});
    _reason = model.Reason();
    if (model) co_await Adopt(std::move(*model), false);
}

Result<> GltfImport::LoadPackaged(const Path& packaged)
{
    const Result<Bytes> bytes = Folders::ReadPackaged(packaged);
    Result<DecodedModel> model = bytes ? DecodeModel(*bytes, BestCompressedFormat()) : Failure{bytes.Reason()};
    _reason = model.Reason();
    if (!model) return Failure{_reason};
    // With `atOnce` set, `PacedUpload::Claim` never waits for a frame, so a single step carries
    // `Adopt` to its end. A wait added there would leave this load unfinished.
    Adopt(std::move(*model), true).Step();
    return {};
}

Task<std::vector<TextureDesc>> GltfImport::ReadTextureShapes(Path file)
{
    return Task<std::vector<TextureDesc>>([file = std::move(file), format = BestCompressedFormat()] {
        std::vector<TextureDesc> shapes;
        const Result<DecodedModel> model = DecodeFile(file, format);
        if (!model) return shapes;
        // Textures without a picture are skipped, so positions in this list need not match the
        // indices of `GetTexture`.
        for (const DecodedTexture& texture : model->textures)
            if (!texture.levels.empty()) shapes.push_back(texture.desc);
        return shapes;
    });
}

Routine GltfImport::Adopt(DecodedModel model, bool atOnce)
{
    const PacedUpload upload(atOnce);
    // Must be set before the materials are made, since a generator asks for it to place its
    // textures.
    _texturesFlipped = model.texturesFlipped;
    // Given its full size first, because `Send` keeps a pointer to an element across frames. An
    // element whose texture has no levels stays null.
    _textures.assign(model.textures.size(), nullptr);
    for (std::size_t i = 0; i < _textures.size(); ++i)
        co_await upload.Send(std::move(model.textures[i]), &_textures[i]);

    std::vector<MaterialPtr> materials;
    for (const GltfMaterial& material : model.materials)
        materials.push_back(_generator->GenerateMaterial(material, *this));

    // Made when the first primitive without a material turns up, then shared by the others.
    MaterialPtr fallback;
    _meshes.clear();
    for (DecodedMesh& mesh : model.meshes) {
        // Added even for a mesh without primitives, so that a node's mesh index still finds its
        // own list.
        std::vector<Part>& parts = _meshes.emplace_back();
        for (DecodedPrimitive& primitive : mesh.primitives) {
            if (primitive.material < 0 && !fallback) fallback = _generator->GetDefaultMaterial();
            parts.push_back({Mesh::Create(mesh.name, std::move(primitive.data)),
                             primitive.material < 0 ? fallback : materials[primitive.material]});
            co_await upload.Send(parts.back().mesh);
        }
    }

    _nodes = std::move(model.nodes);
    _skins = std::move(model.skins);
    _clips = std::move(model.clips);
    // Comes last, so that `Succeeded` does not turn true while parts of a first load are still
    // going up.
    _succeeded = true;
}

void GltfImport::InstantiateMainScene(SceneObject& parent) const
{
    std::vector<SceneObject*> objects;
    // One pass is enough, as a parent precedes its children in the list and its object therefore
    // exists.
    for (const ModelNode& node : _nodes) {
        objects.push_back(&(node.parent < 0 ? parent : *objects[node.parent]).AddChild(node.name));
        objects.back()->SetLocal(node.position, node.rotation, node.scale);
    }

    // A pass of its own, because a skin's joints may be nodes that come later than the one it is
    // on.
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const ModelNode& node = _nodes[i];
        if (node.mesh < 0) continue;
        for (const Part& part : _meshes[node.mesh]) {
            // An object has one renderer, so a mesh's further parts become its children.
            SceneObject& holder = objects[i]->Get<MeshRenderer>() ? objects[i]->AddChild("") : *objects[i];
            auto& renderer = holder.Add<MeshRenderer>(part.mesh, part.material);
            // Parts of one mesh can differ: one without joints gets no skin even when its node
            // names one.
            if (node.skin >= 0 && !part.mesh->Data().joints.empty())
                renderer.skin = BindSkin(_skins[node.skin], objects);
        }
    }
}

TexturePtr GltfImport::GetTexture(int index) const
{
    // Also covers the -1 of a texture reference that gives no index.
    return index >= 0 && index < TextureCount() ? _textures[index] : nullptr;
}

}  // namespace Quillmarsh::inline Engine
