/*
 * Answers every request for a KTX2 picture with a `BadModel`.
 */
#include "Engine/Gltf/Decode/Ktx2.h"

namespace Quillmarsh::inline Engine::Gltf {

DecodedTexture TranscodeKtx2(Source&, ByteView, TextureFormat)
{
    throw BadModel("KTX2 pictures are not supported");
}

}  // namespace Quillmarsh::inline Engine::Gltf
