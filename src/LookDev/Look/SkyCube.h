#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Render/Camera.h"

namespace Quillmarsh::LookDev {

/// Keeps the clouds in a cube map, which the sky and every reflection read in place of tracing them for each pixel.
///
/// All six faces are drawn when clouds appear, and from then on one every few frames. A clear sky needs no cube.
class SkyCube : public Component {
public:
    int size = 256;         ///< Texels along a face's side.
    int framesPerFace = 4;  ///< A change of render target is dear on a phone.
    ShaderPtr shader;       ///< Found by name when there is none.

private:
    /// What the clouds' shapes and shading follow from.
    struct Conditions {
        Vec4 clouds{0};
        Vec3 sun{0};
        float time = 0;

        static Conditions Now();
        /// Whether the faces of `before` would not join up with one drawn now.
        bool JumpedFrom(const Conditions& before) const;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BeforeCamera(const Camera& camera);
    void DrawNextFace();
    void SwitchOff();

    TexturePtr _cube;
    MaterialPtr _material;
    Connection _hook;
    int _nextFace = 0;
    bool _full = false;
    std::int64_t _lastFrame = -1;
    Conditions _last;
};

}  // namespace Quillmarsh::LookDev
