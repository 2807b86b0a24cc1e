#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Gltf/DecodedModel.h"

namespace Quillmarsh::inline Engine {

/// Takes a model to the GPU without stalling a frame. All loads share one allowance of bytes per frame, and a large
/// picture goes in strips. It counts bytes and not time, so a script's frames do not depend on the machine.
class PacedUpload {
public:
    /// With `atOnce` nothing ever waits.
    explicit PacedUpload(bool atOnce) : _atOnce(atOnce) {}

    Routine Send(DecodedTexture texture, TexturePtr* into) const;
    Routine Send(MeshPtr mesh) const;

private:
    /// Waits for a frame with room for so many bytes; more than a frame allows gets a frame to itself.
    Routine Claim(std::size_t bytes) const;

    bool _atOnce;
};

}  // namespace Quillmarsh::inline Engine
