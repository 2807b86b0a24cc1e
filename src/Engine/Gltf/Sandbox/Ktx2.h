#pragma once

#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Gltf/File/Source.h"

namespace Quillmarsh::inline Engine::Gltf {

/// A picture of the extension KHR_texture_basisu (ETC1S or UASTC) in the GPU's `format`, with the mip levels that
/// it brings, top row first.
DecodedTexture TranscodeKtx2(Source& source, ByteView file, TextureFormat format);

}  // namespace Quillmarsh::inline Engine::Gltf
