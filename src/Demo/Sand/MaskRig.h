#pragma once

#include "Engine/Render/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Quillmarsh::inline Engine {
class Camera;
class Text;
}  // namespace Quillmarsh::inline Engine

namespace Quillmarsh::Demo {

/// Turns words into a picture, white on black: a canvas and a camera far below the beach, awake only while they
/// render.
class MaskRig {
public:
    static constexpr int MaskLayer = 30;
    static constexpr int MaskW = 1024;
    static constexpr int MaskH = 256;

    MaskRig();
    MaskRig(const MaskRig&) = delete;
    MaskRig& operator=(const MaskRig&) = delete;
    ~MaskRig();

    /// A new single-channel texture with mip maps, and the words as large as they fit.
    TexturePtr Render(std::string_view words);

private:
    void AddCamera();
    void AddWords();

    Ref<SceneObject> _rig;
    Ref<Camera> _maskCam;
    Ref<Text> _maskText;
};

}  // namespace Quillmarsh::Demo
