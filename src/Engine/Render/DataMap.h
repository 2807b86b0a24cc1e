#pragma once

#include "Engine/Render/Texture.h"

namespace Quillmarsh::inline Engine {

/// A grid of four signed values per texel that both the game's logic and its shaders read.
///
/// Its file is the width and the height as 32-bit integers and then the texels as floats, the bottom row first.
class DataMap {
public:
    DataMap(Int2 size, std::vector<Vec4> texels) : _size(size), _texels(std::move(texels)) {}

    /// Null, and an error in the log, when the packaged file does not read.
    static std::shared_ptr<DataMap> Load(const Path& packaged);
    Result<> Save(const Path& file) const;

    /// Bilinear and clamped, as a shader samples it.
    Vec4 Sample(Vec2 uv) const;
    /// In 16-bit floats; made on first use.
    const TexturePtr& AsTexture();

private:
    Int2 _size;
    std::vector<Vec4> _texels;
    TexturePtr _texture;
};

}  // namespace Quillmarsh::inline Engine
