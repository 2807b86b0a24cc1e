#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Gltf/DecodedModel.h"

namespace Quillmarsh::inline Engine {

/// Takes a model to the GPU without stalling a frame. All loads share one allowance of bytes per frame, and a large
/// picture goes in strips. It counts bytes and not time, so a script's frames do not depend on the machine.
///
/// Making a large texture costs a driver as much as the system takes to find and clear fresh memory for it, several
/// milliseconds on a busy machine, and no strip can share that. So the last few large textures of models that have
/// gone are kept, and a picture of the same size and kind goes into one of them instead.
class PacedUpload {
public:
    /// With `atOnce` nothing ever waits.
    explicit PacedUpload(bool atOnce) : _atOnce(atOnce) {}

    Routine Send(DecodedTexture texture, TexturePtr* into) const;
    /// A piece at a time: its vertex lists and its indices.
    Routine Send(MeshPtr mesh) const;

    /// Makes a spare of the first of these shapes that the spares lack, so that the first model to need one finds
    /// it ready. It makes at most one a frame, and that frame's allowance then goes to it; it makes none while a
    /// model goes up, nor for some seconds after the spares were let go, and none at all when they would not fit
    /// among the spares together. True once none is lacking. Call it only while nothing is soon to be loaded.
    static bool Prepare(std::span<const TextureDesc> shapes);

    /// Destroys the large textures that models which have gone left for others of the same size and kind.
    static void LetSparesGo();

private:
    /// Waits for a frame with room for so many bytes; more than a frame allows gets a frame to itself.
    Routine Claim(std::size_t bytes) const;

    bool _atOnce;
};

}  // namespace Quillmarsh::inline Engine
