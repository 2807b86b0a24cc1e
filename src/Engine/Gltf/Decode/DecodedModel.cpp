/*
 * Opens the file as a `Source`, runs the decoding steps over it in turn and gathers what they make
 * in one model. A `std::exception` from any step ends the whole decode as a `Failure`, so no
 * half-filled model is returned.
 */
#include "Engine/Gltf/DecodedModel.h"

#include "Engine/Gltf/Decode/Steps.h"

namespace Quillmarsh::inline Engine {

Result<DecodedModel> DecodeModel(std::span<const std::uint8_t> file, TextureFormat compressedAs)
{
    using namespace Gltf;
    try {
        Source source(file);
        // The materials go in first, because `DecodeMeshes` checks the primitives' material
        // indices against them.
        DecodedModel model{.materials = source.document.materials};
        Require(model.materials.size() <= Limits::Objects, "there are too many materials");
        DecodeMeshes(source, model);
        const NodePlaces places = DecodeNodes(source, model);
        DecodeSkins(source, places, model);
        DecodeClips(source, places, model);
        DecodeTextures(source, compressedAs, model);
        return model;
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

}  // namespace Quillmarsh::inline Engine
